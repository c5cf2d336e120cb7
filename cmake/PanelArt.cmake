# The panel's pictures and its fonts.
#
# The seven panel images are drawn during the build by kit-panel-art from the
# same layout tables the editor hit-tests against, so the art and the clicks
# can never drift apart. The tool also writes the source that embeds them
# (KitAssets.cpp, with lookup by resource name).
#
# The fonts are free fonts from Debian packages, embedded so the panel looks
# the same on every machine: Roboto Condensed Bold (Apache 2.0) for the panel
# lettering and readouts, DejaVu Sans Mono (Bitstream Vera licence) for the
# glowing displays, menus and the browser.

find_file(KIT_PANEL_FONT RobotoCondensed-Bold.ttf
    PATHS /usr/share/fonts/truetype/roboto/unhinted /usr/share/fonts/truetype/roboto
    NO_DEFAULT_PATH REQUIRED)
find_file(KIT_DISPLAY_FONT DejaVuSansMono.ttf
    PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH REQUIRED)
find_file(KIT_DISPLAY_BOLD_FONT DejaVuSansMono-Bold.ttf
    PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH REQUIRED)

juce_add_binary_data(kit_fonts NAMESPACE KitFonts HEADER_NAME KitFonts.h
    SOURCES ${KIT_PANEL_FONT} ${KIT_DISPLAY_FONT} ${KIT_DISPLAY_BOLD_FONT})
set_target_properties(kit_fonts PROPERTIES POSITION_INDEPENDENT_CODE ON)

# A build that only differs in its instrumentation can take the art another
# build already drew (the sanitizer builds of the test command do), instead
# of compiling and running the tool again.
set(KIT_PREBUILT_PANEL_ART "" CACHE PATH "Folder where kit-panel-art already wrote the panel art; empty draws it in this build")
if(KIT_PREBUILT_PANEL_ART)
    set(KIT_PANEL_ART_DIR ${KIT_PREBUILT_PANEL_ART})
    if(NOT EXISTS ${KIT_PANEL_ART_DIR}/KitAssets.cpp)
        message(FATAL_ERROR "No panel art in ${KIT_PANEL_ART_DIR}: build kit-panel-art's output there first")
    endif()
else()
    file(GLOB KIT_PANEL_ART_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/panel-art/*.cpp)
    add_executable(kit-panel-art ${KIT_PANEL_ART_SOURCES})
    target_link_libraries(kit-panel-art PRIVATE kit_model kit_juce_graphics juce::juce_recommended_config_flags)
    # The editor's palette is shared with the picture.
    target_include_directories(kit-panel-art PRIVATE ${PROJECT_SOURCE_DIR}/source/editor)
    set_source_files_properties(${KIT_PANEL_ART_SOURCES} PROPERTIES COMPILE_OPTIONS "-Wall;-Wextra")

    set(KIT_PANEL_ART_DIR ${CMAKE_BINARY_DIR}/panel-art)
    set(KIT_PANEL_ART_IMAGES
        zantorik_kit_imagegen_panel_material_v2.png
        zantorik_kit_one_page_v44_grouped_h_off.png
        zantorik_kit_red_panel_on_48.png
        zantorik_kit_blue_panel_on_48.png
        zantorik_kit_red_step_lit_14.png
        zantorik_kit_red_step_playhead_17.png
        zantorik_kit_blue_plock_clear_27x4.png)
    list(TRANSFORM KIT_PANEL_ART_IMAGES PREPEND ${KIT_PANEL_ART_DIR}/)
    add_custom_command(
        OUTPUT ${KIT_PANEL_ART_DIR}/KitAssets.cpp ${KIT_PANEL_ART_IMAGES}
        COMMAND kit-panel-art ${KIT_PANEL_ART_DIR} ${KIT_PANEL_FONT} ${KIT_DISPLAY_FONT}
        DEPENDS kit-panel-art ${KIT_PANEL_FONT} ${KIT_DISPLAY_FONT}
        COMMENT "Drawing the panel art"
        VERBATIM)
endif()

add_library(kit_assets STATIC ${KIT_PANEL_ART_DIR}/KitAssets.cpp)
target_include_directories(kit_assets PUBLIC ${PROJECT_SOURCE_DIR}/source/editor)
set_target_properties(kit_assets PROPERTIES POSITION_INDEPENDENT_CODE ON)
