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

# The shared-code target holds our own files and the framework's small
# plug-in utilities file; the modules come from kit_juce_plugin. Multiply-adds
# are never fused: the engine's copies for different processors (and a lone
# voice beside a bank voice) must round exactly alike. The vector-ABI note
# concerns the 8-lane helpers, which are only ever inlined. The options are
# the target's, not the files', so that the precompiled framework headers
# below were compiled exactly as every file that uses them.
target_compile_options(ZantorikKit PRIVATE -Wall -Wextra -Wno-psabi -ffp-contract=off)
get_target_property(_kit_plugin_utils_sources juce::juce_audio_plugin_client_utils INTERFACE_SOURCES)
set_source_files_properties(${_kit_plugin_utils_sources} PROPERTIES SKIP_PRECOMPILE_HEADERS ON COMPILE_OPTIONS -w)
target_precompile_headers(ZantorikKit PRIVATE <juce_audio_processors/juce_audio_processors.h> <juce_dsp/juce_dsp.h>)
if(KIT_SANITIZE)
    string(REPLACE "," ";" _kit_san_list "${KIT_SANITIZE}")
    set(_kit_san_flags "")
    foreach(_s IN LISTS _kit_san_list)
        list(APPEND _kit_san_flags -fsanitize=${_s})
    endforeach()
    target_compile_options(ZantorikKit PRIVATE ${_kit_san_flags} -fno-omit-frame-pointer -fno-sanitize-recover=all)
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

target_link_libraries(ZantorikKit
    PUBLIC
        kit_juce_plugin
        kit_model
        kit_documents
        kit_assets
        kit_fonts
        juce::juce_recommended_config_flags)

# Let tests and benchmarks compile against the shared code with the same
# module configuration, without compiling the modules a second time.
# They take its precompiled framework headers too, which are only used when
# compiled with the same options: position-independent code as a library's,
# not an executable's, and the same hidden visibility.
function(kit_use_plugin_code target)
    set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    target_compile_options(${target} PRIVATE -fPIC -Wno-psabi -ffp-contract=off)
    target_precompile_headers(${target} REUSE_FROM ZantorikKit)
    target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:ZantorikKit,INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target} PRIVATE $<TARGET_PROPERTY:ZantorikKit,COMPILE_DEFINITIONS>)
    target_link_libraries(${target} PRIVATE ZantorikKit)
endfunction()
