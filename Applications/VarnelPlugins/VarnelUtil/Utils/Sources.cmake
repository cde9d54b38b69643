list(APPEND VARNELUTIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ApplicationServices.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ApplicationTrackerStub.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ApplicationTrackerWrapper.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BorderUtils.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ErrorDescriptions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FAQMenuParser/MenuParser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Feedback/FeedbackWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Feedback/NPSDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FeedbackSenderWrapper/FeedbackSenderWrapper.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FontsLoader/FontsLoader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InvokeEffectHelper.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LongOperation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Metrics.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PathUtils.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PhotoPluginBase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QtDialogs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QtUtils.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Resources/Utils.qrc
    ${CMAKE_CURRENT_LIST_DIR}/RestorableGeometry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScreenCache.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SlotFailure.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StatisticsEventHandler.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StatisticsEventHandlerUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StatisticsFillers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StyleProvider.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ThreadWorker.h
    ${CMAKE_CURRENT_LIST_DIR}/ToolTipManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Utils.cpp)
list(APPEND VARNELUTIL_LIBS
    AppBase AppUsageBridge FormatHelper GeneralUsageBridge PictureCore PictureUtilInt PrefsHub UsageFactory
    UsageTracker FilterPackInt ConfStore OpinionSend ZQtUtil ZQtMediaUtil ServiceHub Paramstore ConfIface ProcIface glog::glog Boost::headers)
