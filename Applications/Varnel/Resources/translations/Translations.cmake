# The translation catalogues, compiled at build time to where the look and feel finds them:
# resources/locales/<locale>/Varnel_<locale>.qm beside the program, with Qt's own catalogue as qt_<locale>.qm.
get_target_property(qmake Qt5::qmake IMPORTED_LOCATION)
execute_process(COMMAND ${qmake} -query QT_INSTALL_TRANSLATIONS OUTPUT_VARIABLE qt_translations
    OUTPUT_STRIP_TRAILING_WHITESPACE)
file(GLOB translation_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/Varnel_*.ts)
set(translation_outputs)
foreach(source ${translation_sources})
    get_filename_component(name ${source} NAME_WE)
    string(REGEX REPLACE "^Varnel_" "" locale ${name})
    set(compiled ${CMAKE_BINARY_DIR}/bin/resources/locales/${locale}/${name}.qm)
    add_custom_command(OUTPUT ${compiled}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/bin/resources/locales/${locale}
        COMMAND Qt5::lrelease -silent ${source} -qm ${compiled}
        DEPENDS ${source}
        COMMENT "Compiling the ${locale} translation")
    list(APPEND translation_outputs ${compiled})
    # Qt's own texts (standard buttons, file and colour dialogs, edit menus) come from Qt's catalogue
    # of the language, loaded as the module "qt".
    string(REGEX REPLACE "_.*" "" language ${locale})
    foreach(candidate qtbase_${locale}.qm qtbase_${language}.qm)
        if(EXISTS ${qt_translations}/${candidate})
            set(qt_compiled ${CMAKE_BINARY_DIR}/bin/resources/locales/${locale}/qt_${locale}.qm)
            add_custom_command(OUTPUT ${qt_compiled}
                COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/bin/resources/locales/${locale}
                COMMAND ${CMAKE_COMMAND} -E copy ${qt_translations}/${candidate} ${qt_compiled}
                DEPENDS ${qt_translations}/${candidate}
                COMMENT "Copying Qt's ${locale} translation")
            list(APPEND translation_outputs ${qt_compiled})
            break()
        endif()
    endforeach()
endforeach()
add_custom_target(SolvariTranslations ALL DEPENDS ${translation_outputs})
