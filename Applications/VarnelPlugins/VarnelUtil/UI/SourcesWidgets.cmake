# The widget kit: sliders, spin boxes, check boxes, line edits, colour controls, info tips and the
# small buttons and labels the tool panels are built from.
list(APPEND VARNELUTIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/AbstractSliderFrame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/AbstractSliderWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/AutoApplySpinBox.h
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/BaseColorSelectPlane.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/ButtonWithPopup.h
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/CheckBoxEmu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/ClearableLineEdit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/ClickableLabel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/ClickSlider.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/ColorPickerDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/ColorPickerWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/ColorPickerWidgetLabeled.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/CompactSliderWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/DoubleSpinBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/EffectPipetteWidgetBase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/FocusForwarder.h
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/IColorChanger.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/IColorSelectPlane.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/Internal/CustomStyle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/Internal/ScreenView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/Internal/WhiteBalancePipetteWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/IntSpinBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/IWidgetNameAccessible.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/LastColorsWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/NamedSliderWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/PickerColorSelectPlane.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/PickerPlane.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/PipetteButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/PipetteWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/PixelGridPipetteWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/PreviewLabel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/Resources/Widgets.qrc
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/Restorable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/SwatchesColorSelectPlane.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/TooltipInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/UncheckableButtonGroup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/ValidationSpinBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Widgets/ViewColorWidget.cpp)
list(APPEND VARNELUTIL_LIBS ZQtUtil ZQtMediaUtil PictureUtilInt PictureCore PrefsHub ServiceHub ProcIface Paramstore ConfIface
     glog::glog)
