# Hosts store this URI in their projects: it names the LV2 plug-in for good.
set(KIT_LV2_URI "https://orvikstrand-dsp.example/plugins/zantorik-kit")

juce_add_plugin(ZantorikKit
    PRODUCT_NAME "ZANTORIK-KIT"
    COMPANY_NAME "ORVIKSTRAND DSP"
    VERSION 1.0
    BUNDLE_ID "com.orvikstrand.zantorikkit"
    PLUGIN_MANUFACTURER_CODE Orvk
    PLUGIN_CODE Zkit
    IS_SYNTH TRUE
    NEEDS_MIDI_INPUT TRUE
    NEEDS_MIDI_OUTPUT FALSE
    IS_MIDI_EFFECT FALSE
    EDITOR_WANTS_KEYBOARD_FOCUS TRUE
    VST3_CATEGORIES Instrument Drum
    LV2URI "${KIT_LV2_URI}"
    COPY_PLUGIN_AFTER_BUILD FALSE
    FORMATS VST3 LV2 Standalone)

# Debian's framework gives the LV2 wrapper the plug-in's name as its URI
# before the URI chosen above is read; defined on the wrapper, ours wins.
target_compile_definitions(ZantorikKit_LV2 PRIVATE JucePlugin_LV2URI="${KIT_LV2_URI}")

# Three corrections to the LV2 description, made after the framework's own
# post-build step writes it: the scale points of choice parameters, which it
# writes at normalised positions while giving the parameters their plain
# range, go onto the plain range; the audio ports, which it numbers, are
# named after their buses, as the VST3 shows them; and the parameters get the
# units and steps the engine controls' table gives them.
foreach(_kit_lv2_step lv2-scale-points lv2-port-names lv2-parameter-units)
    add_executable(${_kit_lv2_step} ${PROJECT_SOURCE_DIR}/tools/${_kit_lv2_step}.cpp)
    target_compile_options(${_kit_lv2_step} PRIVATE -Wall -Wextra)
    add_dependencies(ZantorikKit_LV2 ${_kit_lv2_step})
    add_custom_command(TARGET ZantorikKit_LV2 POST_BUILD
        COMMAND ${_kit_lv2_step} "$<TARGET_FILE_DIR:ZantorikKit_LV2>/dsp.ttl"
        VERBATIM)
endforeach()
target_link_libraries(lv2-parameter-units PRIVATE kit_model)

file(GLOB KIT_ENGINE_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/engine/*.cpp)
file(GLOB KIT_PROCESSOR_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/processor/*.cpp)
file(GLOB KIT_EDITOR_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/editor/*.cpp)
file(GLOB KIT_DOCUMENT_FILE_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/documents/files/*.cpp)
set(KIT_PLUGIN_OWN_SOURCES ${KIT_ENGINE_SOURCES} ${KIT_PROCESSOR_SOURCES} ${KIT_EDITOR_SOURCES} ${KIT_DOCUMENT_FILE_SOURCES})

target_sources(ZantorikKit PRIVATE ${KIT_PLUGIN_OWN_SOURCES})
target_include_directories(ZantorikKit PUBLIC
    ${CMAKE_CURRENT_SOURCE_DIR}/engine
    ${CMAKE_CURRENT_SOURCE_DIR}/processor
    ${CMAKE_CURRENT_SOURCE_DIR}/editor
    ${CMAKE_CURRENT_SOURCE_DIR}/documents/files)

# Warnings and sanitizers for our own files only; JUCE's module sources are
# compiled in the same target but are not ours to police. Multiply-adds are
# never fused: the engine's copies for different processors (and a lone
# voice beside a bank voice) must round exactly alike. The vector-ABI note
# concerns the 8-lane helpers, which are only ever inlined.
set_source_files_properties(${KIT_PLUGIN_OWN_SOURCES} PROPERTIES COMPILE_OPTIONS "-Wall;-Wextra;-Wno-psabi;-ffp-contract=off")
if(KIT_SANITIZE)
    string(REPLACE "," ";" _kit_san_list "${KIT_SANITIZE}")
    set(_kit_san_flags "")
    foreach(_s IN LISTS _kit_san_list)
        list(APPEND _kit_san_flags -fsanitize=${_s})
    endforeach()
    set_property(SOURCE ${KIT_PLUGIN_OWN_SOURCES} APPEND PROPERTY COMPILE_OPTIONS ${_kit_san_flags} -fno-omit-frame-pointer -fno-sanitize-recover=all)
    target_link_options(ZantorikKit PUBLIC ${_kit_san_flags})
    # The framework's helper loads the built LV2 to write its description: a
    # sanitized plug-in needs the sanitizers' runtimes in the program that loads it.
    target_link_options(juce_lv2_helper PRIVATE ${_kit_san_flags})
endif()

# The oscillators' triangle normally uses fast complex rotations; this switch makes
# the engine play the direct harmonic sum instead, so the benchmarks can show
# what the fast evaluation saves.
option(KIT_LITERAL_TRIANGLE "Engine plays the triangle by its direct harmonic sum" OFF)
if(KIT_LITERAL_TRIANGLE)
    set_property(SOURCE ${KIT_ENGINE_SOURCES} APPEND PROPERTY COMPILE_DEFINITIONS KIT_LITERAL_TRIANGLE=1)
endif()

target_compile_definitions(ZantorikKit PUBLIC
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_VST3_EMULATE_MIDI_CC_WITH_PARAMETERS=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_REPORT_APP_USAGE=0
    JUCE_USE_FLAC=0
    JUCE_USE_OGGVORBIS=0
    JUCE_USE_MP3AUDIOFORMAT=0
    JUCE_USE_LAME_AUDIO_FORMAT=0
    JUCE_USE_WINDOWS_MEDIA_FORMAT=0
    JUCE_MODAL_LOOPS_PERMITTED=1
    JUCE_SILENCE_XCODE_15_LINKER_WARNING=1)


target_link_libraries(ZantorikKit
    PRIVATE
        juce::juce_audio_utils
        juce::juce_audio_processors
        juce::juce_audio_formats
        juce::juce_dsp
        juce::juce_gui_extra
    PUBLIC
        kit_model
        kit_documents
        kit_assets
        kit_fonts
        PkgConfig::KIT_SYSTEM_CODECS
        juce::juce_recommended_config_flags)

# Let tests and benchmarks compile against the shared code with the same
# module configuration, without compiling the modules a second time.
function(kit_use_plugin_code target)
    target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:ZantorikKit,INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target} PRIVATE $<TARGET_PROPERTY:ZantorikKit,COMPILE_DEFINITIONS>)
    target_link_libraries(${target} PRIVATE ZantorikKit)
endfunction()
