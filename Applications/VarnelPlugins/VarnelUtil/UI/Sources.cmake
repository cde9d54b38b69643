# Tool-panel widgets, hotkeys and progress: the panel base, progress display and controllers,
# hotkey table and manager, compare and undo buttons, the engine-event relay and small utilities.
list(APPEND VARNELUTIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Tools/AdjustEffectSettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Tools/OneAdjustEffectSettingsBaseWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Tools/OverrideCursorGuard.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BrushWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CompareButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CoreEventHandlerUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FontFit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IconButtonNames.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IndicativeSliderWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RectItemWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpecialHotkeyHelper.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StyleFix.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StyleUtils.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ToolActivator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ToolWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UndoWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WidgetWithArrowBase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WidgetWithTooltipButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowDimmerFrame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorkspaceScaleWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProgressBar/CompactProgressBar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProgressBar/IProgressBar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProgressBar/ProgressBar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProgressBar/ProgressBarController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProgressBar/ProgressBarWidgetType.h
    ${CMAKE_CURRENT_LIST_DIR}/ProgressBar/ProgressController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProgressBar/StatusMessageHelper.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProgressBar/StatusMessageRotator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Hotkey/CustomHotkeyButtonHandler.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Hotkey/HotkeyManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Hotkey/Hotkeyable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Hotkey/HotkeysHelper.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Hotkey/HotkeyGroupEditorWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Hotkey/KeySequence.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Hotkey/KeySequenceEdit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Hotkey/ShortcutDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IntToIntMapping.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PointPositionFix.cpp)
list(APPEND VARNELUTIL_LIBS Application CoreIface ZQtUtil PictureCore PictureUtilInt AppTools ConfStore PathTools glog::glog)
# The style reloader reads the themes of the checkout it was built from.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/StyleUtils.cpp PROPERTIES
    COMPILE_DEFINITIONS SOLVARI_THEMES_SOURCE_DIR="${CMAKE_SOURCE_DIR}/resources/themes")
