# Each theme is one compiled resource file, "Varnel.rcc", beside its title file: the shared style
# sheet, the theme's colour variables and the icons drawn in the theme's icon colour.
set(SOLVARI_THEMES Dark Light)
set(SOLVARI_THEME_ICON_COLOR_Dark "#d5dae1")
set(SOLVARI_THEME_ICON_COLOR_Light "#3a4452")
set(SOLVARI_THEME_ACCENT_Dark "#2f8cff")
set(SOLVARI_THEME_ACCENT_Light "#1f78e8")

set(theme_source ${CMAKE_CURRENT_LIST_DIR})
file(GLOB theme_icons CONFIGURE_DEPENDS ${theme_source}/../Icons/*.svg)
set(theme_outputs)
foreach(theme ${SOLVARI_THEMES})
    set(stage ${CMAKE_CURRENT_BINARY_DIR}/themes/${theme})
    set(ICON ${SOLVARI_THEME_ICON_COLOR_${theme}})
    set(ACCENT ${SOLVARI_THEME_ACCENT_${theme}})
    set(entries)
    set(inputs)
    foreach(icon ${theme_icons})
        get_filename_component(name ${icon} NAME)
        configure_file(${icon} ${stage}/Icons/${name} @ONLY)
        string(APPEND entries "        <file>Icons/${name}</file>\n")
        list(APPEND inputs ${stage}/Icons/${name})
    endforeach()
    foreach(file style.qss productStyle.qss)
        configure_file(${theme_source}/${file} ${stage}/${file} COPYONLY)
        list(APPEND inputs ${stage}/${file})
    endforeach()
    configure_file(${theme_source}/${theme}/fonts.json ${stage}/fonts.json COPYONLY)
    list(APPEND inputs ${stage}/fonts.json)
    file(WRITE ${stage}/Varnel.qrc.new
        "<RCC>\n    <qresource prefix=\"/Varnel\">\n        <file>style.qss</file>\n"
        "        <file>fonts.json</file>\n${entries}    </qresource>\n"
        "    <qresource prefix=\"/\">\n        <file>productStyle.qss</file>\n    </qresource>\n</RCC>\n")
    configure_file(${stage}/Varnel.qrc.new ${stage}/Varnel.qrc COPYONLY)

    set(installed ${CMAKE_BINARY_DIR}/bin/resources/themes/${theme})
    configure_file(${theme_source}/${theme}/ThemeName ${installed}/ThemeName COPYONLY)
    add_custom_command(OUTPUT ${installed}/Varnel.rcc
        COMMAND Qt5::rcc --binary ${stage}/Varnel.qrc -o ${installed}/Varnel.rcc
        DEPENDS ${stage}/Varnel.qrc ${inputs}
        COMMENT "Compiling the ${theme} theme")
    list(APPEND theme_outputs ${installed}/Varnel.rcc)
endforeach()
add_custom_target(SolvariThemes ALL DEPENDS ${theme_outputs})
