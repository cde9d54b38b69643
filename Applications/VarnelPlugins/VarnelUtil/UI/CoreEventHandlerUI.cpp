/*
 * Takes a failure from the thread that reports it to a message box on the GUI thread, and on to
 * the step that follows the user's answer. Throw claims errorInProgress and forwards a copy of the
 * event; ThrowInternal has Classify turn the exception into a Report, publishes the statistics,
 * shows the box and then runs afterError and either the download page or the callback stored for
 * the error code. The Report is what links classification to display. The flag stays set until
 * ThrowInternal ends, so a failure that arrives while the box is open is dropped.
 */
#include "CoreEventHandlerUI.h"

#include <VarnelUtil/Utils/ErrorDescriptions.h>
#include <VarnelUtil/Utils/QtDialogs.h>
#include <VarnelUtil/Workspace/AfterErrorOpenController.h>

#include <Interfaces/ExceptionBackgroundFileOpen.h>

#include <AppBase/ILinksManager.h>
#include <Application/Application.h>
#include <Application/URLKeys.h>
#include <CoreIface/MemoryException.h>
#include <PictureLoader/PictureLoaderException.h>
#include <ZQtUtil/AlertBox.h>
#include <ZQtUtil/FileSize.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QPixmap>
#include <QThread>
#include <QWidget>

#include <boost/exception/diagnostic_information.hpp>
#include <boost/exception/get_error_info.hpp>
#include <glog/logging.h>

#include <atomic>
#include <map>
#include <new>

namespace Zantro::Varnel {

namespace {

using Statistics = PictureCore::IStatisticsEventHandler;

const char* const TRANSLATION_CONTEXT = "Exception";

// What the classification of one failure decided.
struct Report
{
    QString reason;
    QString message;
    Util::AlertBox::Level level = Util::AlertBox::Error;
    PictureCore::PictureCoreError code = PictureCore::PICTURE_CORE_ERROR_SUCCESS;
    // Handed to GetExceptionUserDescription by the branches that look up a text. A branch without
    // that lookup leaves it true, which lets a known minor update replace the message.
    bool textMissing = true;
    bool skipBox = false;
    // Does nothing by default but is never an empty std::function, because ThrowInternal calls it
    // without a check.
    std::function<void()> afterError = [] {
    };
};

QString Tr(const std::string& text)
{
    return QCoreApplication::translate(TRANSLATION_CONTEXT, text.c_str());
}

QString DescriptionOrUnknown(const boost::exception& exception)
{
    const std::string* description = boost::get_error_info<TagDescription>(exception);
    return description ? QString::fromStdString(*description) : QStringLiteral("Unknown error");
}

// A failure without the tag keeps PICTURE_CORE_ERROR_SUCCESS, which ThrowInternal reads as no
// callback to run.
void TakeCode(const boost::exception& exception, Report& report)
{
    if (const auto* code = boost::get_error_info<PictureCore::TagPictureCoreErrorCode>(exception))
        report.code = *code;
}

// Rethrows the failure and fills the report from the first family it belongs to.
void Classify(const boost::exception_ptr& error, const PictureCore::ParamListString& params,
              AfterErrorOpenController* controller, Report& report)
{
    const auto file = params.find(Statistics::KEY_FILE_NAME);
    const bool hasFile = file != params.end();
    // Translates before it fills in the name, since a translation can only be found for the text
    // that still holds %1. A text without %1 is returned as it is.
    const auto describedFile = [&](const Exception& exception, const QString& name) {
        const QString text = Tr(GetExceptionUserDescription(exception, report.textMissing));
        return text.contains(QLatin1String("%1")) ? text.arg(name, 0, QLatin1Char(' ')) : text;
    };
    // Leaves the text untranslated; a message made from it is translated when the box is built.
    const auto described = [&](const Exception& exception) {
        return QString::fromStdString(GetExceptionUserDescription(exception, report.textMissing));
    };
    // Dereferences file, so it may be called only when hasFile is true. "/a/b/c.jpg" gives
    // "c.jpg".
    const auto fileNamePart = [&] {
        return QFileInfo(QString::fromStdString(file->second)).fileName();
    };
    // The first matching handler wins, so the narrower types must stay above PictureCoreException,
    // Exception and std::exception; a branch moved below its own base class would no longer be
    // reached.
    try {
        boost::rethrow_exception(error);
    } catch (const PictureUtil::PictureLoaderException& e) {
        report.reason = DescriptionOrUnknown(e);
        // Without a file name the message stays empty, and ThrowInternal then shows no box unless
        // it offers an update.
        if (hasFile)
            report.message = describedFile(e, fileNamePart());
    } catch (const PictureCore::DownloadExceptionVarnel& e) {
        report.reason = DescriptionOrUnknown(e);
        // The value goes in whole here, not cut down to its last path part as in the other open
        // and load branches.
        if (hasFile)
            report.message = describedFile(e, QString::fromStdString(file->second));
    } catch (const ExceptionBackgroundFileOpen& e) {
        report.reason = DescriptionOrUnknown(e);
        if (hasFile)
            report.message = describedFile(e, fileNamePart());
    } catch (const PictureCore::OpenExceptionVarnel& e) {
        report.reason = DescriptionOrUnknown(e);
        if (hasFile)
            report.message = describedFile(e, fileNamePart());
        // The next file is opened only after the user has answered with Ok, or at once if the box
        // is skipped. The lambda keeps the bare pointer, which relies on the controller outliving
        // this handler.
        if (controller && controller->NeedOpenFileAfterError())
            report.afterError = [controller] {
                controller->OpenFile();
            };
        if (controller && controller->AlredyOpenedAfterError())
            report.skipBox = true;
    } catch (const PictureCore::SaveFileExceptionVarnel& e) {
        report.reason = DescriptionOrUnknown(e);
        // The name shown comes from the exception itself, so this message does not depend on
        // KEY_FILE_NAME being among the parameters.
        const std::string* folder = boost::get_error_info<TagFilename>(e);
        report.message = describedFile(e, folder ? QString::fromStdString(*folder) : QStringLiteral("Unknown folder"));
    } catch (const PictureCore::IOExceptionVarnel& e) {
        // Sets a reason for the statistics but no message, so this family brings up a box only
        // with the update offer.
        report.reason = described(e);
        TakeCode(e, report);
    } catch (const PictureCore::PictureCoreException& e) {
        report.reason = described(e);
        report.message = report.reason;
        TakeCode(e, report);
        // Only levels from info to warning are taken over; with any other value the box keeps the
        // Error level.
        if (const auto* level = boost::get_error_info<PictureCore::TagLevelID>(e)) {
            if (*level >= PictureCore::MESSAGE_LEVEL_INFO && *level <= PictureCore::MESSAGE_LEVEL_WARNING)
                report.level = static_cast<Util::AlertBox::Level>(*level);
        }
    } catch (const Core::MemoryException& e) {
        report.reason = described(e);
        report.message = QString::fromStdString(GetNotEnoughMemoryUserDescription());
    } catch (const Exception& e) {
        report.reason = described(e);
        report.message = report.reason;
    } catch (const std::bad_alloc& e) {
        // No text lookup happens for standard exceptions, so textMissing keeps its initial true.
        report.reason = QString::fromUtf8(e.what());
        report.message = QString::fromStdString(GetNotEnoughMemoryUserDescription());
    } catch (const std::exception& e) {
        report.reason = QString::fromUtf8(e.what());
        report.message = report.reason;
    }
}

// The failure's parameters as statistics carry them: the file's size and suffix instead of its path.
PictureCore::ParamListString StatisticsParams(const PictureCore::ICoreEventHandler::ThrowEvent& event,
                                              const QString& reason)
{
    PictureCore::ParamListString params = event.params;
    const auto file = params.find(Statistics::KEY_FILE_NAME);
    if (file != params.end()) {
        // Built before the erase, which invalidates the iterator that the path is read through.
        const QFileInfo info(QString::fromStdString(file->second));
        params.erase(file);
        const QString size =
            Util::FormatFileSize(quint64(info.size()), 1, Util::SizeUnit::Short, Util::KiloSize::Binary);
        params.emplace(Statistics::KEY_SIZE, size.toStdString());
        // Only the part after the last dot is sent: "a.tar.gz" gives "gz".
        params.emplace(Statistics::KEY_FILE_EXTENSION, info.suffix().toStdString());
    }
    params.emplace(Statistics::KEY_ACTION_NAME, event.name);
    params.emplace(Statistics::KEY_ERROR_REASON, reason.toStdString());
    return params;
}

// Failures end in the log: this runs after the user has closed the error box, and an exception
// from the link manager must not leave ThrowInternal.
void OpenDownloadPage()
{
    App::Application* application = App::Application::Instance();
    if (!application) {
        LOG(WARNING) << "No application to open the download page with";
        return;
    }
    try {
        if (!application->GetLinksManager()->OpenUrl(DOWNLOAD_URL_checkupdatest))
            LOG(WARNING) << "The download page could not be opened";
    } catch (const std::exception& e) {
        LOG(WARNING) << "The download page could not be opened: " << e.what();
    }
}

} // namespace

// The flag is atomic because Throw sets it on the reporting thread and ThrowInternal clears it on
// the GUI thread. The callbacks and hasMinorUpdate have no lock and are read on the GUI thread, so
// they should be set there too.
struct CoreEventHandlerUI::Impl
{
    std::map<PictureCore::PictureCoreError, std::function<void()>> callbacks;
    QWidget* parent = nullptr;
    std::atomic<bool> errorInProgress{false};
    bool hasMinorUpdate = false;
    AfterErrorOpenController* afterErrorOpenController = nullptr;
};

CoreEventHandlerUI::CoreEventHandlerUI(QWidget* parent, AfterErrorOpenController* controller)
    : d(std::make_unique<Impl>())
{
    d->parent = parent;
    d->afterErrorOpenController = controller;
}

CoreEventHandlerUI::~CoreEventHandlerUI() = default;

void CoreEventHandlerUI::SetErrorHandleCallback(PictureCore::PictureCoreError code, std::function<void()>&& callback)
{
    d->callbacks[code] = std::move(callback);
}

void CoreEventHandlerUI::SetHasMinorUpdate(bool hasMinorUpdate)
{
    d->hasMinorUpdate = hasMinorUpdate;
}

void CoreEventHandlerUI::Throw(const ThrowEvent& event)
{
    // Tests and sets in one step, so of two threads failing together just one goes on.
    if (d->errorInProgress.exchange(true))
        return;
    // The lambda owns a copy because it may run after Throw has returned and the caller's event is
    // gone.
    Forward([this, copy = ThrowEvent(event)] { ThrowInternal(copy); });
}

void CoreEventHandlerUI::Wait(bool wait)
{
    QWidget* parent = d->parent;
    if (!parent)
        return;
    // Captures the widget and the state by value, since the call may run later. The end of waiting
    // sets the arrow cursor; it does not bring back an earlier one.
    const auto apply = [parent, wait] {
        parent->setCursor(wait ? Qt::BusyCursor : Qt::ArrowCursor);
    };
    // A widget's cursor may only change on its own thread.
    if (QThread::currentThread() == parent->thread())
        apply();
    else
        Forward(apply);
}

void CoreEventHandlerUI::Saved(const SavedEvent&) {}

// Statistics come first, so a failure that ends in one of the early returns below is still
// reported if it names its action.
void CoreEventHandlerUI::ThrowInternal(const ThrowEvent& event)
{
    // However the handling ends, the next failure may be shown afterwards.
    struct ClearFlag
    {
        std::atomic<bool>& flag;
        ~ClearFlag() { flag = false; }
    } clearFlag{d->errorInProgress};

    if (!event.exception)
        return;
    Report report;
    Classify(event.exception, event.params, d->afterErrorOpenController, report);

    if (!event.name.empty())
        Publish(&Statistics::TrackEventString, Statistics::NAME_PROGRAM_ERROR, StatisticsParams(event, report.reason));

    // The controller has already dealt with this failure, so the sequence goes on without waiting
    // for an answer.
    if (report.skipBox) {
        report.afterError();
        return;
    }
    // A failed save is told by whoever asked for it (the workspace window, the share dialog),
    // which also knows whether to ask again; a second box would only repeat it.
    if (event.name == Statistics::NAME_SAVING_IMAGE)
        return;
    // The offer takes precedence over the error code: its text replaces the message, and Ok then
    // opens the download page instead of running the code's callback.
    const bool offerUpdate = report.textMissing && d->hasMinorUpdate;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    if (offerUpdate) {
        report.message = QString::fromStdString(GetUnknownErrorMinorUpdateUserDescription());
        buttons = QMessageBox::Ok | QMessageBox::Cancel;
    } else if (report.code == PictureCore::PICTURE_CORE_ERROR_TEMP_FOLDER_SPACE) {
        // Cancel lets the user decline the callback registered for this code.
        buttons = QMessageBox::Ok | QMessageBox::Cancel;
    }
    if (report.message.isEmpty())
        return;

    // The message may already be translated and hold a file name; translate returns a text it does
    // not know unchanged, so the second pass leaves such a message as it is.
    Util::AlertBox box(report.level, QString(), Tr(report.message.toStdString()), buttons, d->parent,
                       Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    StyleAlertBox(box, {}, QMessageBox::NoButton);
    // Set after the styling, which would pick the icon from the box's level instead.
    box.setIconPixmap(QPixmap(report.level == Util::AlertBox::Error
                                  ? QStringLiteral(":/VarnelUtil/error_icon.png")
                                  : QStringLiteral(":/VarnelUtil/screamer_icon.png")));
    box.setDefaultButton(QMessageBox::Ok);
    const QMessageBox::StandardButton answer = box.Exec();
    LOG(WARNING) << report.reason.toStdString() << "\n" << boost::diagnostic_information(event.exception);

    // Ok continues with the next file and the follow-up; any other answer resets the controller
    // instead.
    if (answer == QMessageBox::Ok) {
        report.afterError();
        if (offerUpdate)
            OpenDownloadPage();
        else if (report.code != PictureCore::PICTURE_CORE_ERROR_SUCCESS)
            HandleCoreError(report.code);
    } else if (d->afterErrorOpenController) {
        d->afterErrorOpenController->Reset();
    }
}

// A code without a callback, or with an empty one, is passed over; calling an empty std::function
// would throw.
void CoreEventHandlerUI::HandleCoreError(PictureCore::PictureCoreError code)
{
    const auto found = d->callbacks.find(code);
    if (found != d->callbacks.end() && found->second)
        found->second();
}

} // namespace Zantro::Varnel
