# The framework's modules, compiled once and shared.
#
# Linking one of JUCE's module targets compiles the module's sources into the
# target that links it, so the plug-in, the command-line host and the
# panel-art tool each compiled the framework again, and each sanitized build
# once more. Here the modules are compiled into a few static libraries that
# every target links instead:
#
#   kit_juce_graphics   core, events, graphics: all the panel-art tool needs,
#                       so the art can be drawn while the rest still compiles
#   kit_juce_gui        the remaining modules both the plug-in and the host use
#   kit_juce_plugin     audio processors and utilities as a plug-in uses them
#   kit_juce_hosting    audio processors with VST3 and LV2 hosting, for the
#                       command-line host and the tests that drive the bundles
#
# A plug-in and a host need the processors module compiled differently, and
# no program links both flavours. Everything is compiled with hidden
# visibility, so a loaded plug-in never binds to a host's copy of the
# framework. The framework stays uninstrumented in sanitized builds, so those
# can link the libraries a plain build already compiled (KIT_PREBUILT_JUCE).

set(KIT_PREBUILT_JUCE "" CACHE PATH "Folder where a plain build already compiled the framework's libraries; empty compiles them here")
set(KIT_JUCE_LIBRARY_DIR ${CMAKE_BINARY_DIR}/juce)

# Settings every part of the framework is compiled with, and every file that
# includes its headers sees.
set(KIT_JUCE_DEFINITIONS
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_REPORT_APP_USAGE=0
    JUCE_USE_FLAC=0
    JUCE_USE_OGGVORBIS=0
    JUCE_USE_MP3AUDIOFORMAT=0
    JUCE_USE_LAME_AUDIO_FORMAT=0
    JUCE_USE_WINDOWS_MEDIA_FORMAT=0
    JUCE_MODAL_LOOPS_PERMITTED=1
    JUCE_SILENCE_XCODE_15_LINKER_WARNING=1)

set(KIT_JUCE_MODULE_NAMES juce_core juce_events juce_graphics juce_data_structures juce_gui_basics juce_gui_extra
    juce_audio_basics juce_audio_devices juce_audio_formats juce_dsp juce_audio_processors juce_audio_utils)

# kit_add_juce_library (<name> MODULES <module>... [DEPENDS <library>...]
#                       [DEFINITIONS <definition>...] [PRIVATE_DEFINITIONS <definition>...])
# Compiles the named modules' own sources (not those of the modules they
# depend on, which DEPENDS brings in), with their include folders, settings
# and system libraries passed on to whatever links the library. Private
# definitions reach only the modules' own sources.
function(kit_add_juce_library name)
    cmake_parse_arguments(ARG "" "" "MODULES;DEPENDS;DEFINITIONS;PRIVATE_DEFINITIONS" ${ARGN})
    if(KIT_PREBUILT_JUCE)
        set(archive ${KIT_PREBUILT_JUCE}/${CMAKE_STATIC_LIBRARY_PREFIX}${name}${CMAKE_STATIC_LIBRARY_SUFFIX})
        if(NOT EXISTS ${archive})
            message(FATAL_ERROR "No ${archive}: build ${name} in the plain build first")
        endif()
        add_library(${name} STATIC IMPORTED GLOBAL)
        set_target_properties(${name} PROPERTIES IMPORTED_LOCATION ${archive})
        set(scope INTERFACE)
    else()
        add_library(${name} STATIC)
        set_target_properties(${name} PROPERTIES
            ARCHIVE_OUTPUT_DIRECTORY ${KIT_JUCE_LIBRARY_DIR}
            POSITION_INDEPENDENT_CODE ON
            C_VISIBILITY_PRESET hidden
            CXX_VISIBILITY_PRESET hidden
            VISIBILITY_INLINES_HIDDEN ON)
        target_link_libraries(${name} PRIVATE juce::juce_recommended_config_flags)
        target_compile_definitions(${name} PRIVATE ${ARG_PRIVATE_DEFINITIONS})
        set(scope PUBLIC)
    endif()
    target_compile_definitions(${name} ${scope} ${KIT_JUCE_DEFINITIONS} ${ARG_DEFINITIONS})
    target_compile_features(${name} ${scope} cxx_std_17)
    target_link_libraries(${name} ${scope} ${ARG_DEPENDS} PkgConfig::KIT_SYSTEM_CODECS)
    foreach(module IN LISTS ARG_MODULES)
        get_target_property(sources juce::${module} INTERFACE_SOURCES)
        get_target_property(includes juce::${module} INTERFACE_INCLUDE_DIRECTORIES)
        get_target_property(definitions juce::${module} INTERFACE_COMPILE_DEFINITIONS)
        get_target_property(links juce::${module} INTERFACE_LINK_LIBRARIES)
        if(NOT KIT_PREBUILT_JUCE)
            target_sources(${name} PRIVATE ${sources})
        endif()
        target_include_directories(${name} ${scope} ${includes})
        target_compile_definitions(${name} ${scope} ${definitions})
        # Other modules come through DEPENDS; header-only parts and system
        # libraries are passed on.
        foreach(link IN LISTS links)
            string(REGEX REPLACE "^juce::" "" bare "${link}")
            if(NOT bare IN_LIST KIT_JUCE_MODULE_NAMES)
                target_link_libraries(${name} ${scope} ${link})
            endif()
        endforeach()
    endforeach()
endfunction()

kit_add_juce_library(kit_juce_graphics MODULES juce_core juce_events juce_graphics)
kit_add_juce_library(kit_juce_gui
    MODULES juce_data_structures juce_gui_basics juce_gui_extra juce_audio_basics juce_audio_devices juce_audio_formats juce_dsp
    DEPENDS kit_juce_graphics
    # The standalone app's windows and its JACK client carry the product's
    # name, as they did when the plug-in compiled these modules itself.
    PRIVATE_DEFINITIONS JucePlugin_Name="ZANTORIK-KIT" JucePlugin_Build_Standalone=1)
kit_add_juce_library(kit_juce_plugin
    MODULES juce_audio_processors juce_audio_utils
    DEPENDS kit_juce_gui
    DEFINITIONS JUCE_VST3_CAN_REPLACE_VST2=0 JUCE_VST3_EMULATE_MIDI_CC_WITH_PARAMETERS=0)
if(KIT_BUILD_PLUGIN)
    kit_add_juce_library(kit_juce_hosting
        MODULES juce_audio_processors
        DEPENDS kit_juce_gui
        DEFINITIONS JUCE_PLUGINHOST_VST3=1 JUCE_PLUGINHOST_AU=0 JUCE_PLUGINHOST_LADSPA=0 JUCE_PLUGINHOST_LV2=1)
    # The test command loads the sanitized bundles into this host and checks
    # for leaks when it exits: with frame pointers, the reports from the
    # host's own copy of lilv carry whole stacks the suppressions can name.
    if(NOT KIT_PREBUILT_JUCE)
        target_compile_options(kit_juce_hosting PRIVATE -fno-omit-frame-pointer)
    endif()
endif()
