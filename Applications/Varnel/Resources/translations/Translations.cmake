# The translation catalogues, compiled at build time to where the look and feel finds them:
# resources/locales/<locale>/Varnel_<locale>.qm beside the program.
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
endforeach()
add_custom_target(SolvariTranslations ALL DEPENDS ${translation_outputs})
