/*
 * Builds the save window and keeps its size and preview in step with what the user picks. The
 * constructor clones the document's format options, builds the form and connects it; after that,
 * signals drive everything. A change of format, option or metadata choice ends in UpdatePreview,
 * which shows a result already known or has the picture encoded in the background, and HandleSaved
 * files what comes back. Impl holds the widgets and the working options these steps share. The
 * workspace's own metadata is written in ConfirmSave alone, while previews fill a copy; both
 * replace the engine's save settings.
 */
#include "SaveDialog.h"

#include "FindFormatSettings.h"
#include "FormatComboBox.h"
#include "IPathLogic.h"
#include "JpegOptions.h"
#include "PreviewEncoder.h"
#include "PreviewUpdater.h"
#include "TiffOptions.h"

#include <VarnelUI/UI/Constants.h>

#include <VarnelUtil/UI/Widgets/CheckBoxEmu.h>
#include <VarnelUtil/UI/Widgets/ClearableLineEdit.h>
#include <VarnelUtil/UI/Widgets/HorizontalLine.h>
#include <VarnelUtil/UI/Widgets/PreviewLabel.h>
#include <VarnelUtil/Utils/QtDialogs.h>
#include <VarnelUtil/Workspace/WorkspaceMetadata.h>

#include <CoreIface/IoPath.h>
#include <FormatHelper/FormatHelperQt.h>
#include <Interfaces/IWorkspaceController.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>
#include <ZQtMediaUtil/ImageUtils.h>
#include <ZQtUtil/AlertBox.h>
#include <ZQtUtil/SystemUtils.h>

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <cstdint>
#include <map>
#include <utility>

namespace Zantro::Varnel {

namespace {

using PictureUtil::FormatHelper;
using PictureUtil::FormatSettingsList;
using PictureUtil::FormatSettingsPtr;

// The options entry of a format in list, by the class its format keeps its options in; null for
// a format without options.
FormatSettingsPtr FormatSettingsFor(const FormatSettingsList& list, const std::string& formatName)
{
    const std::string classId = PictureUtil::FormatHelperQt::GetSettingsClassForFormat(formatName);
    return classId.empty() ? nullptr : Internal::FindFormatSettings(list, classId);
}

// The text stays empty here, as RetranslateForm sets it for each language. An indent of 0 stops
// QLabel from working out one of its own when a style gives it a frame.
QLabel* Headline(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setIndent(0);
    return label;
}

// The metadata fields have no clear button. ClearableLineEdit has no switch for it yet, and its
// button is guarded, so removing it is safe; clearing that way would also bypass textEdited.
ClearableLineEdit* FieldWithoutClearButton(QWidget* parent, const char* name)
{
    auto* edit = new ClearableLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    // findChild gives null when there is no such direct child, and deleting null does nothing.
    delete edit->findChild<QToolButton*>(QStringLiteral("clearBtn"), Qt::FindDirectChildrenOnly);
    return edit;
}

// The layout starts without a parent, so the caller has to hand it on with setLayout or addLayout,
// which then owns it. A spacing of -1 means the value comes from the parent layout or the style.
QBoxLayout* Layout(QBoxLayout::Direction direction, const char* name, int spacing)
{
    auto* layout = new QBoxLayout(direction);
    layout->setObjectName(QString::fromLatin1(name));
    layout->setSpacing(spacing);
    return layout;
}

} // namespace

// The widget pointers are null until BuildForm has run and belong to their Qt parents, not to this
// struct. It is destroyed before the base class deletes the child widgets, so the path logic and
// the preview updater go while the fields and labels they were given still exist.
struct SaveDialog::Impl
{
    explicit Impl(IWorkspaceController* controller) : controller(controller) {}

    // Borrowed: the controls' handlers use it for as long as the dialog lives, so it has to
    // outlive the dialog.
    IWorkspaceController* controller;
    // Centred once, when it opens; shown again it stays where the user put it.
    bool placed = false;
    // The first estimate renders the whole picture on this thread: it waits until the dialog has
    // drawn itself, so the dialog opens at once; until then the size and preview wait.
    bool drawn = false;
    // Set once by StartEstimates and not cleared again. While it is false, UpdatePreview shows
    // what is already known but encodes nothing.
    bool estimating = false;

    QLabel* captionLabel = nullptr;
    QLabel* fileNameLabel = nullptr;
    QLineEdit* fileNameLineEdit = nullptr;
    QLabel* saveAsLabel = nullptr;
    QLineEdit* pathLineEdit = nullptr;
    QToolButton* browseButton = nullptr;
    QLabel* fileTypeLabel = nullptr;
    FormatComboBox* formatComboBox = nullptr;
    QStackedWidget* formatSettingsStackedWidget = nullptr;
    SaveOptions::JpegOptions* jpegFormat = nullptr;
    SaveOptions::TiffOptions* tiffFormat = nullptr;
    // WebP and HEIF have a quality as JPEG has.
    SaveOptions::JpegOptions* webpFormat = nullptr;
    SaveOptions::JpegOptions* heifFormat = nullptr;
    QLabel* sizeLabel = nullptr;
    QLabel* fileSizeLabel = nullptr;
    PreviewLabel* previewLabel = nullptr;
    CheckBoxEmu* openFolderCheckbox = nullptr;
    QToolButton* moreButton = nullptr;
    QFrame* moreFrame = nullptr;
    CheckBoxEmu* removeGPSCheckbox = nullptr;
    CheckBoxEmu* removeMetadataCheckbox = nullptr;
    QLabel* authorLabel = nullptr;
    ClearableLineEdit* authorLineEdit = nullptr;
    QLabel* commentsLabel = nullptr;
    ClearableLineEdit* commentsLineEdit = nullptr;
    QToolButton* cancelButton = nullptr;
    QToolButton* saveButton = nullptr;

    // Both are created in the constructor after BuildForm, because they are given widgets that
    // must exist by then.
    std::unique_ptr<PathLogicCreator::IPathLogic> pathLogic;
    std::unique_ptr<PreviewUpdater> previewUpdater;
    QPointer<QTimer> timer;
    // The working copy of the per-format options; the pages edit its entries in place.
    FormatSettingsList formatSettings;

    // BuildForm ends with RetranslateForm, which also runs again on a language change; the check
    // box texts are set apart from it by SetCheckBoxTexts.
    void BuildForm(SaveDialog* dialog);
    void RetranslateForm(SaveDialog* dialog);
    void SetCheckBoxTexts();

    // The suffix of the open image when the format lists it, else the format's own.
    QString Extension() const
    {
        return formatComboBox->GetExtensionForSuffix(QFileInfo(controller->GetFileName()).suffix());
    }
    // Worked out on each call with the extension of the format now selected, so StartPreview,
    // ConfirmSave and GetSaveRequest follow the current choice and no stored path can go stale.
    QString GetDestinationPath() const
    {
        return pathLogic->GetFilePath(Extension(), formatComboBox->GetCurrentFormatDescription().second.extensions);
    }
    // The page that edits the selected format's options, or null when it has none. TIFF is the
    // fallback: a further format with options would get the TIFF page unless it has a branch here,
    // a page in BuildForm and a settingsChanged connection in the constructor.
    SaveOptions::IFormatOptionsWidget* OptionsPage() const
    {
        if (!formatComboBox->CurrentFormatHasOptions())
            return nullptr;
        const std::string name = FormatName();
        if (name == FormatHelper::FORMAT_JPEG)
            return jpegFormat;
        if (name == FormatHelper::FORMAT_WEBP)
            return webpFormat;
        if (name == FormatHelper::FORMAT_HEIF)
            return heifFormat;
        return tiffFormat;
    }
    std::string FormatName() const { return formatComboBox->GetCurrentFormatName().toStdString(); }

    // The engine's save settings with the dialog's destination, format and options.
    PictureCore::SettingsSave ChosenSaveSettings(const std::string& codec, const QString& path, bool waitMode) const
    {
        // Starts from what the engine holds, so settings the dialog does not offer keep their
        // values. ConfirmSave asks for wait mode, StartPreview does not.
        PictureCore::SettingsSave save = controller->GetIOEngine().GetSaveSettings(true);
        save.SetWaitMode(waitMode);
        save.SetFileName(path.toUtf8().toStdString());
        // suffix() is the part after the last dot, without the dot: "shot.final.jpg" gives "jpg".
        save.SetFileExt(QFileInfo(path).suffix().toUtf8().toStdString());
        save.SetCodecID(codec);
        save.SetFormatSettings(formatSettings);
        return save;
    }

    // Used for the preview's copy and for the workspace's own metadata alike, so the estimated
    // size counts the same author, comment and removals as the file that is saved later.
    void FillMetadata(WorkspaceMetadata& metadata) const
    {
        metadata.SetFormatReplaceSettings(formatSettings);
        metadata.SetAuthor(authorLineEdit->text().trimmed());
        metadata.SetComment(commentsLineEdit->text().trimmed());
        // A disabled box counts as unticked, whatever state it still shows.
        metadata.SetRemoveMetadata(removeMetadataCheckbox->isEnabled() && removeMetadataCheckbox->isChecked());
        metadata.SetRemoveGPS(removeGPSCheckbox->isEnabled() && removeGPSCheckbox->isChecked());
        if (controller->HasChanged())
            metadata.WriteZantroSoftware();
    }

    // Brings up the options page of the selected format and ties it to the working list. It has to
    // run before a preview is looked up, since the lookup uses the format's entry in that list.
    void ShowFormatOptions()
    {
        SaveOptions::IFormatOptionsWidget* page = OptionsPage();
        if (!page) {
            // Index 0 is the empty page, which BuildForm adds to the stack first.
            formatSettingsStackedWidget->setCurrentIndex(0);
            return;
        }
        // The list may lack an entry for this format, in which case the page can start from
        // defaults. Writing straight back puts the page's entry into the working list; otherwise
        // the lookup by FormatSettingsFor would miss it until the user confirmed.
        page->ReadFormatSettings(formatSettings);
        page->WriteFormatSettings(formatSettings);
        formatSettingsStackedWidget->setCurrentWidget(page);
    }

    // Looks up a result by format, options, metadata settings and transparency, and returns true
    // when there was one to show. The metadata part comes from the engine's save settings, so a
    // caller with new metadata must store it there first, as StartPreview does.
    bool ShowCurrentResult(bool showWaitLabel)
    {
        const PictureCore::SettingsSave save = controller->GetIOEngine().GetSaveSettings(true);
        return previewUpdater->ShowResult(FormatName(), FormatSettingsFor(formatSettings, FormatName()),
                                          save.GetMetadataSettings(),
                                          formatComboBox->CurrentFormatSupportsTransparency(), showWaitLabel);
    }

    // Runs from the dialog's controls: an engine failure leaves the size waiting, not the program.
    void UpdatePreview(SaveDialog* dialog, bool showWaitLabel)
    {
        try {
            // Before the first estimate the engine may not hold the dialog's choices yet, so a
            // known result is the most that can be shown, and a miss starts no encoding.
            if (estimating)
                StartPreview(dialog, showWaitLabel);
            else
                ShowCurrentResult(showWaitLabel);
        } catch (...) {
            LOG(WARNING) << "The save preview failed: " << boost::current_exception_diagnostic_information();
        }
    }

    // Gives the engine the current choices, then encodes only if no result for them is known.
    // Going back to a format that was already estimated therefore costs no second encoding.
    void StartPreview(SaveDialog* dialog, bool showWaitLabel)
    {
        PictureCore::IPictureCoreIO& io = controller->GetIOEngine();
        PictureCore::SettingsSave save =
            ChosenSaveSettings(formatComboBox->GetCurrentCodec(), GetDestinationPath(), false);
        // The preview's own copy: the dialog's choices reach the document only when it saves.
        PictureCore::MetadataSettings metadata = io.GetMetadataSettings();
        const QString fileName = controller->GetFileName();
        // An image whose name matches no file on disk gets metadata created for that name before
        // the dialog's choices are written into it.
        if (!QFileInfo::exists(fileName))
            metadata.CreateMetadata(ioPath(fileName.toUtf8().toStdString()), nullptr);
        WorkspaceMetadata workspaceMetadata(metadata);
        FillMetadata(workspaceMetadata);
        workspaceMetadata.FillSaveSettings(save);
        // Must come before ShowCurrentResult, which reads the metadata back from the engine; in
        // the other order the lookup would use the previous author, comment and removal choices.
        io.SetSaveSettings(save);
        if (ShowCurrentResult(showWaitLabel))
            return;

        // The settings travel with the job and come back in the encoding, which lets HandleSaved
        // file the result correctly even if the dialog shows another format by then.
        Internal::EncodeInBackground(previewUpdater->GetFrame(), controller->GetImageUtils(), save,
                                     previewLabel->size(), dialog,
                                     [this](const Internal::PreviewEncoding& encoding) { HandleSaved(encoding); });
    }

    // Reached from the first paint and from the constructor's queued check. exchange returns the
    // old flag, so the first call starts the estimate and a later one does nothing.
    void StartEstimates(SaveDialog* dialog)
    {
        if (!std::exchange(estimating, true))
            UpdatePreview(dialog, true);
    }

    void HandleSaved(const Internal::PreviewEncoding& encoding)
    {
        // No data means there is no result to file, so the size display stays as it is.
        if (encoding.data.isEmpty())
            return;
        const std::string& codec = encoding.settings.GetCodecID();
        // The name is derived from the codec that was used, not from the combo box, which may have
        // changed since the encoding began.
        const std::string formatName = formatComboBox->GetFormatNameForCodec(codec);
        // Filed under the options the data was made with: the user may have moved on meanwhile.
        previewUpdater->AddResult(std::uint64_t(encoding.data.size()), encoding.decoded, formatName,
                                  FormatSettingsFor(encoding.settings.GetFormatSettings(), formatName),
                                  encoding.settings.GetMetadataSettings(),
                                  formatComboBox->CodecSupportsTransparency(codec));
        // Asks for the current choice, not for the result just added. If the user went from JPEG
        // to TIFF during the encoding, the JPEG result is kept for later and this call looks for
        // the TIFF one.
        ShowCurrentResult(true);
    }

    // Checks the destination, stores the choices and asks before overwriting; true lets the dialog
    // accept. False keeps it open, because the path logic refused the input or the user did not
    // answer Yes.
    bool ConfirmSave(SaveDialog* dialog)
    {
        // Comes first so that a refused destination leaves the workspace metadata and the engine's
        // settings untouched.
        if (!pathLogic->Validate())
            return false;
        std::map<std::string, std::string> statistics;
        if (SaveOptions::IFormatOptionsWidget* page = OptionsPage()) {
            // The options have to be in the working list before FillMetadata and
            // ChosenSaveSettings below read it.
            page->WriteFormatSettings(formatSettings);
            page->AddStatistics(statistics);
        }
        WorkspaceMetadata& metadata = controller->MetadataSettings();
        // Set even when the map is empty, so a format without options does not keep the statistics
        // of an earlier attempt.
        metadata.SetStatisticsParameters(statistics);
        FillMetadata(metadata);
        const QString path = GetDestinationPath();
        controller->GetIOEngine().SetSaveSettings(ChosenSaveSettings(formatComboBox->GetCurrentCodec(), path, true));
        if (!QFileInfo::exists(path))
            return true;
        Util::AlertBox question(Util::AlertBox::Question, tr("Attention"), tr("Overwrite existing file?"),
                                QMessageBox::Yes | QMessageBox::No, dialog);
        StyleAlertBox(question, {}, QMessageBox::NoButton);
        // Qt places the box before the window manager has framed it, a title bar too low:
        // once it is shown it is centred on the dialog by the frames both have.
        QTimer::singleShot(0, &question, [&question, dialog] {
            // moveCenter shifts the rectangle without resizing it, and move takes the corner of
            // the frame, so the result can be passed on directly. A dialog frame at (100, 100) of
            // 344 by 680 has its centre at (271, 439), which puts a box frame of 300 by 150 at
            // (122, 365).
            QRect frame = question.frameGeometry();
            frame.moveCenter(dialog->frameGeometry().center());
            question.move(frame.topLeft());
        });
        // The box runs an event loop of its own here, and the queued centring fires inside it
        // while question still exists on this stack.
        return question.Exec() == QMessageBox::Yes;
    }

    // Lets a picked file name choose the format as well. If that changes the combo box index,
    // OnFormatChanged follows through the signal.
    void Browse()
    {
        const QString path = pathLogic->OnBrowsePath(Extension());
        const QString suffix = QFileInfo(path).suffix();
        // A path without a suffix, an empty path included, leaves the selected format alone.
        if (!suffix.isEmpty())
            formatComboBox->SelectFormatForExtension(suffix);
    }

    void ShowMetadataTip() const
    {
        // showText expects screen coordinates, so the box's top left corner is mapped first; the
        // tip opens there and not at the pointer.
        QToolTip::showText(removeMetadataCheckbox->mapToGlobal(QPoint(0, 0)),
                           tr("Metada is some special data that\n stores different information. From your \n camera "
                              "details to GPS information, date\n and time when photo was taken, etc."),
                           removeMetadataCheckbox);
    }

    // LoadSettings and SaveSettings both take the key from here, so the choice is read back from
    // where it was written. The dialog's class name goes into it, so renaming the class would lose
    // the remembered choice.
    std::string OpenInFolderKey(const SaveDialog* dialog) const
    {
        return PictureUtil::Settings::Name(VarnelUI::Constants::SAVE_OPEN_IN_FOLDER_KEY, IRestorable::VALUE,
                                           dialog->className(dialog));
    }

    // Impl is no QObject, so it borrows the dialog's tr. Its translation context is the class name
    // with its namespaces, unlike the plain "SaveDialog" that RetranslateForm uses.
    static QString tr(const char* text) { return SaveDialog::tr(text); }
};

// Creates the widgets and layouts without texts or connections. The object names are kept stable
// because style sheets and lookups can refer to them.
void SaveDialog::Impl::BuildForm(SaveDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("SaveDialog"));
    dialog->resize(344, 653);
    auto* main = Layout(QBoxLayout::TopToBottom, "verticalLayout_3", 12);
    dialog->setLayout(main);

    captionLabel = Headline(dialog, "captionLabel");
    captionLabel->setAlignment(Qt::AlignCenter);
    captionLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    main->addWidget(captionLabel);

    auto* fileNameFrame = new QFrame(dialog);
    fileNameFrame->setObjectName(QStringLiteral("fileNameFrame"));
    fileNameFrame->setFrameShape(QFrame::NoFrame);
    auto* fileNameLayout = Layout(QBoxLayout::TopToBottom, "verticalLayout_5", 8);
    fileNameFrame->setLayout(fileNameLayout);
    fileNameLabel = Headline(fileNameFrame, "fileNameLabel");
    fileNameLineEdit = new QLineEdit(fileNameFrame);
    fileNameLineEdit->setObjectName(QStringLiteral("fileNameLineEdit"));
    fileNameLineEdit->setFrame(false);
    fileNameLayout->addWidget(fileNameLabel);
    fileNameLayout->addWidget(fileNameLineEdit);
    main->addWidget(fileNameFrame);

    auto* saveLayout = Layout(QBoxLayout::TopToBottom, "saveLayout", 8);
    saveAsLabel = Headline(dialog, "saveAsLabel");
    saveLayout->addWidget(saveAsLabel);
    auto* pathRow = Layout(QBoxLayout::LeftToRight, "horizontalLayout_3", -1);
    const QMargins margins = pathRow->contentsMargins();
    pathRow->setContentsMargins(margins.left(), 0, 0, margins.bottom());
    pathLineEdit = new QLineEdit(dialog);
    pathLineEdit->setObjectName(QStringLiteral("pathLineEdit"));
    browseButton = new QToolButton(dialog);
    browseButton->setObjectName(QStringLiteral("browseButton"));
    browseButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    pathRow->addWidget(pathLineEdit);
    pathRow->addWidget(browseButton);
    saveLayout->addLayout(pathRow);
    main->addLayout(saveLayout);

    auto* mainSettings = Layout(QBoxLayout::LeftToRight, "mainSettingsLayout", 12);
    auto* fileTypeFrame = new QFrame(dialog);
    fileTypeFrame->setObjectName(QStringLiteral("fileTypeFrame"));
    auto* fileTypeLayout = Layout(QBoxLayout::TopToBottom, "fileTypeLayout", 0);
    fileTypeFrame->setLayout(fileTypeLayout);
    fileTypeLabel = Headline(fileTypeFrame, "fileTypeLabel");
    fileTypeLabel->setAlignment(Qt::AlignTop);
    formatComboBox = new FormatComboBox(fileTypeFrame);
    formatComboBox->setObjectName(QStringLiteral("formatComboBox"));
    formatComboBox->setFocusPolicy(Qt::WheelFocus);
    fileTypeLayout->addWidget(fileTypeLabel);
    fileTypeLayout->addWidget(formatComboBox);
    mainSettings->addWidget(fileTypeFrame);

    formatSettingsStackedWidget = new QStackedWidget(dialog);
    formatSettingsStackedWidget->setObjectName(QStringLiteral("formatSettingsStackedWidget"));
    // The pages are created without a parent; addWidget below gives them to the stack, which
    // deletes them with itself. This empty one must be added first, as ShowFormatOptions selects
    // it by index 0.
    auto* emptyFormat = new QWidget;
    emptyFormat->setObjectName(QStringLiteral("emptyFormat"));
    jpegFormat = new SaveOptions::JpegOptions;
    jpegFormat->setObjectName(QStringLiteral("jpegFormat"));
    tiffFormat = new SaveOptions::TiffOptions;
    tiffFormat->setObjectName(QStringLiteral("tiffFormat"));
    webpFormat = new SaveOptions::JpegOptions(nullptr, FormatHelper::FORMAT_WEBP);
    webpFormat->setObjectName(QStringLiteral("webpFormat"));
    heifFormat = new SaveOptions::JpegOptions(nullptr, FormatHelper::FORMAT_HEIF);
    heifFormat->setObjectName(QStringLiteral("heifFormat"));
    formatSettingsStackedWidget->addWidget(emptyFormat);
    formatSettingsStackedWidget->addWidget(jpegFormat);
    formatSettingsStackedWidget->addWidget(tiffFormat);
    formatSettingsStackedWidget->addWidget(webpFormat);
    formatSettingsStackedWidget->addWidget(heifFormat);
    mainSettings->addWidget(formatSettingsStackedWidget);

    auto* fileSizeFrame = new QFrame(dialog);
    fileSizeFrame->setObjectName(QStringLiteral("fileSizeFrame"));
    auto* fileSizeLayout = Layout(QBoxLayout::TopToBottom, "verticalLayout_4", 0);
    fileSizeFrame->setLayout(fileSizeLayout);
    sizeLabel = Headline(fileSizeFrame, "sizeLabel");
    sizeLabel->setAlignment(Qt::AlignTop | Qt::AlignRight);
    fileSizeLabel = new QLabel(fileSizeFrame);
    fileSizeLabel->setObjectName(QStringLiteral("fileSizeLabel"));
    fileSizeLabel->setAlignment(Qt::AlignRight);
    fileSizeLayout->addWidget(sizeLabel);
    fileSizeLayout->addWidget(fileSizeLabel);
    mainSettings->addWidget(fileSizeFrame);
    main->addLayout(mainSettings);

    main->addWidget(HorizontalLine(dialog, "line"));

    auto* previewRow = Layout(QBoxLayout::LeftToRight, "horizontalLayout_2", 12);
    previewLabel = new PreviewLabel(dialog);
    previewLabel->setObjectName(QStringLiteral("previewLabel"));
    // With equal minimum and maximum the label has its final size at once, before any layout pass,
    // and StartPreview can hand that size to the encoder.
    previewLabel->setMinimumSize(197, 116);
    previewLabel->setMaximumSize(197, 116);
    previewLabel->setAlignment(Qt::AlignCenter);
    openFolderCheckbox = new CheckBoxEmu(dialog);
    openFolderCheckbox->setObjectName(QStringLiteral("openFolderCheckbox"));
    openFolderCheckbox->setAccessibleName(QString());
    previewRow->addWidget(previewLabel);
    previewRow->addWidget(openFolderCheckbox, 0, Qt::AlignTop);
    main->addLayout(previewRow);

    moreButton = new QToolButton(dialog);
    moreButton->setObjectName(QStringLiteral("moreButton"));
    moreButton->setCheckable(true);
    main->addWidget(moreButton);

    moreFrame = new QFrame(dialog);
    moreFrame->setObjectName(QStringLiteral("moreFrame"));
    auto* moreLayout = Layout(QBoxLayout::TopToBottom, "verticalLayout_8", 12);
    moreLayout->setContentsMargins(0, 0, 0, 0);
    moreFrame->setLayout(moreLayout);
    moreLayout->addWidget(HorizontalLine(moreFrame, "line_2"));
    auto* removeRow = Layout(QBoxLayout::LeftToRight, "horizontalLayout_4", 32);
    removeGPSCheckbox = new CheckBoxEmu(moreFrame);
    removeGPSCheckbox->setObjectName(QStringLiteral("removeGPSCheckbox"));
    removeMetadataCheckbox = new CheckBoxEmu(moreFrame);
    removeMetadataCheckbox->setObjectName(QStringLiteral("removeMetadataCheckbox"));
    removeRow->addWidget(removeGPSCheckbox);
    removeRow->addWidget(removeMetadataCheckbox);
    moreLayout->addLayout(removeRow);
    auto* authorColumn = Layout(QBoxLayout::TopToBottom, "verticalLayout", 8);
    authorLabel = Headline(moreFrame, "label_5");
    authorLineEdit = FieldWithoutClearButton(moreFrame, "authorLineEdit");
    authorColumn->addWidget(authorLabel);
    authorColumn->addWidget(authorLineEdit);
    moreLayout->addLayout(authorColumn);
    auto* commentsColumn = Layout(QBoxLayout::TopToBottom, "verticalLayout_2", 8);
    commentsLabel = Headline(moreFrame, "label_6");
    commentsLineEdit = FieldWithoutClearButton(moreFrame, "commentsLineEdit");
    commentsColumn->addWidget(commentsLabel);
    commentsColumn->addWidget(commentsLineEdit);
    moreLayout->addLayout(commentsColumn);
    main->addWidget(moreFrame);

    auto* buttonRow = Layout(QBoxLayout::LeftToRight, "horizontalLayout", 12);
    // An expanding spacer takes up the free width and pushes both buttons to the right edge.
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    cancelButton = new QToolButton(dialog);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    saveButton = new QToolButton(dialog);
    saveButton->setObjectName(QStringLiteral("saveButton"));
    buttonRow->addWidget(cancelButton);
    buttonRow->addWidget(saveButton);
    main->addLayout(buttonRow);

    // Has to stay last: it sets texts on the labels and buttons without testing for null.
    RetranslateForm(dialog);
}

void SaveDialog::Impl::RetranslateForm(SaveDialog* dialog)
{
    // These strings are looked up in the plain "SaveDialog" context. Moving one of them to tr
    // would look it up in another context, where its existing translation is not found.
    const auto form = [](const char* text) {
        return QCoreApplication::translate("SaveDialog", text);
    };
    dialog->setWindowTitle(form("Save Photo"));
    captionLabel->setText(form("Saving photo"));
    fileNameLabel->setText(form("File name"));
    saveAsLabel->setText(form("Save as..."));
    browseButton->setText(form("Browse..."));
    fileTypeLabel->setText(form("File types"));
    sizeLabel->setText(form("Size: "));
    moreButton->setText(form("AdvancedSettings"));
    authorLabel->setText(form("Author"));
    commentsLabel->setText(form("Comments"));
    cancelButton->setText(form("Cancel"));
    saveButton->setText(form("Save"));
    for (QLabel* label : {fileNameLabel, saveAsLabel, fileTypeLabel, sizeLabel, authorLabel, commentsLabel})
        label->setProperty("manageTag", form("headline"));
}

void SaveDialog::Impl::SetCheckBoxTexts()
{
    openFolderCheckbox->setText(tr("Open in folder"));
    removeGPSCheckbox->setText(tr("Remove GPS data"));
    // The link is what emits linkActivated and so opens the metadata tip; its "#" target is not
    // used. A translation has to keep the anchor, or the tip can no longer be reached.
    removeMetadataCheckbox->setText(tr("<html>Remove all <a href=\"#\">metadata</a></html>"));
}

// The order matters: the form first, then the updater and the path logic that are given its
// widgets, then the first format, and the connections last so that filling the controls triggers
// no handler.
SaveDialog::SaveDialog(IWorkspaceController* controller, const QString& imageFolder, const QString& projectFolder,
                       QWidget* parent)
    : QDialog(parent), d(std::make_unique<Impl>(controller))
{
    // The pages change entries in place, so they work on clones; with the originals, a cancelled
    // dialog would still have altered the document's options. Null entries are left out.
    for (const FormatSettingsPtr& entry : controller->GetMetadataSettings().GetFormatSettings())
        if (entry)
            d->formatSettings.push_back(entry->CloneSettings());
    d->timer = new QTimer(this);
    d->timer->setSingleShot(true);
    // Each edit of the author or comment restarts the second, so an estimate starts once typing
    // pauses: edits at 0, 400 and 900 ms give one estimate at about 1900 ms.
    d->timer->setInterval(1000);
    d->BuildForm(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

    d->previewUpdater =
        std::make_unique<PreviewUpdater>(d->fileSizeLabel, d->previewLabel, controller->GetVarnelDrawer());
    d->pathLogic.reset(PathLogicCreator::CreatePathLogic(
        controller, {d->fileNameLineEdit, d->pathLineEdit, imageFolder, projectFolder, this}));

    d->SetCheckBoxTexts();
    d->authorLineEdit->setText(controller->GetMetadataSettings().GetAuthor());
    d->commentsLineEdit->setText(controller->GetMetadataSettings().GetComment());
    for (CheckBoxEmu* box : {d->openFolderCheckbox, d->removeGPSCheckbox, d->removeMetadataCheckbox})
        box->SetAligment(Qt::AlignVCenter);
    d->removeMetadataCheckbox->SetLabelClickable(false);
    d->moreFrame->hide();
    // Offered only where the desktop can open a folder.
    d->openFolderCheckbox->setVisible(Util::CanExploreFiles());
    // Comes after the advanced part and perhaps the folder box are hidden, so that the window
    // shrinks to what is shown.
    adjustSize();

    d->formatComboBox->SelectFormatForExtension(QFileInfo(controller->GetFileName()).suffix());
    // Called by hand because the combo box is not connected yet. It already needs the updater and
    // the path logic, but encodes nothing as estimating is still false.
    OnFormatChanged();

    connect(d->formatComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &SaveDialog::OnFormatChanged);
    // The only place that shows the advanced part or hides it again, so OnFormatChanged closes it
    // by toggling the button and gets the resize as well.
    connect(d->moreButton, &QToolButton::toggled, this, [this](bool checked) {
        d->moreFrame->setVisible(checked);
        adjustSize();
    });
    connect(
        d->removeMetadataCheckbox, &CheckBoxEmu::linkActivated, this, [this] { d->ShowMetadataTip(); },
        Qt::DirectConnection);
    connect(d->browseButton, &QToolButton::clicked, this, [this] { d->Browse(); });
    for (QLineEdit* edit : {static_cast<QLineEdit*>(d->authorLineEdit), static_cast<QLineEdit*>(d->commentsLineEdit)})
        connect(edit, &QLineEdit::textEdited, this, [this] {
            // The size display reacts at the first keystroke, while the encoding waits for the
            // timer. textEdited is emitted for the user's typing, not for setText.
            d->previewUpdater->StartSizeAnimation();
            d->timer->start();
        });
    connect(d->timer, &QTimer::timeout, this, [this] { d->UpdatePreview(this, false); });
    // A tick is a single finished choice, so unlike typing it updates the preview without the
    // timer's delay.
    for (CheckBoxEmu* box : {d->removeMetadataCheckbox, d->removeGPSCheckbox})
        connect(box, &CheckBoxEmu::toggled, this, [this] { d->UpdatePreview(this, false); });
    connect(d->cancelButton, &QToolButton::clicked, this, &QDialog::reject);
    connect(d->saveButton, &QToolButton::clicked, this, [this] {
        try {
            if (d->ConfirmSave(this))
                accept();
        } catch (...) {
            // The dialog stays open with the choices made; the save itself reports its own errors.
            LOG(ERROR) << "Preparing the save failed: " << boost::current_exception_diagnostic_information();
        }
    });
    // The casts give the list one element type, as the pages belong to two different classes.
    for (SaveOptions::IFormatOptionsWidget* page : {static_cast<SaveOptions::IFormatOptionsWidget*>(d->jpegFormat),
                                                    static_cast<SaveOptions::IFormatOptionsWidget*>(d->tiffFormat),
                                                    static_cast<SaveOptions::IFormatOptionsWidget*>(d->webpFormat),
                                                    static_cast<SaveOptions::IFormatOptionsWidget*>(d->heifFormat)})
        connect(page, &SaveOptions::IFormatOptionsWidget::settingsChanged, this,
                [this] { d->UpdatePreview(this, true); });

    LoadSettings();
    // A dialog still hidden when the event loop runs has nothing to draw first.
    QTimer::singleShot(0, this, [this] {
        // A visible dialog is left to paintEvent, which starts the estimates after the first
        // drawing.
        if (!isVisible())
            d->StartEstimates(this);
    });
}

SaveDialog::~SaveDialog()
{
    // Impl still exists here, since members are destroyed after this body. A virtual call from a
    // destructor runs this class's version, even for a derived dialog.
    SaveSettings();
}

SaveRequest SaveDialog::GetSaveRequest() const
{
    SaveRequest request;
    request.path = d->GetDestinationPath();
    // isVisibleTo asks whether the box would show if the dialog did. An accepted dialog is already
    // hidden, so isVisible would be false here and the user's tick would be lost.
    request.openInFolder = d->openFolderCheckbox->isVisibleTo(this) && d->openFolderCheckbox->isChecked();
    request.removeGPS = d->removeGPSCheckbox->isChecked();
    request.isImage = !d->formatComboBox->IsProjectFormat();
    return request;
}

// Brings the options page, the advanced part, the path and the preview in line with the selected
// format. The preview comes last because it uses the options entry and the destination that the
// earlier steps set.
void SaveDialog::OnFormatChanged()
{
    d->ShowFormatOptions();
    const bool metadata = d->formatComboBox->CurrentFormatSupportsMetadata();
    // A format without metadata must not leave the advanced part open behind a disabled button.
    // Toggling the button, instead of hiding the frame, keeps its checked state in step and lets
    // the toggled handler resize the dialog.
    if (!metadata && d->moreFrame->isVisible())
        d->moreButton->toggle();
    d->moreButton->setEnabled(metadata);
    d->pathLogic->UpdateForFormat(d->formatComboBox->IsProjectFormat(), d->Extension());
    d->UpdatePreview(this, true);
}

void SaveDialog::LoadSettings()
{
    // Ticked when nothing was remembered, and also when there is no settings manager to ask.
    d->openFolderCheckbox->setChecked(!settingsManager || settingsManager->GetBool(d->OpenInFolderKey(this), true));
}

void SaveDialog::SaveSettings() const
{
    if (settingsManager)
        settingsManager->SetBool(d->OpenInFolderKey(this), d->openFolderCheckbox->isChecked());
}

void SaveDialog::keyPressEvent(QKeyEvent* event)
{
    // Both action buttons are QToolButtons, which QDialog passes over when it looks for a default
    // push button on Enter, so the save is triggered here. animateClick shows the button pressed
    // for 100 ms before it clicks.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        d->saveButton->animateClick(100);
    // The base class still gets each key, which keeps Escape closing the dialog.
    QDialog::keyPressEvent(event);
}

void SaveDialog::setVisible(bool visible)
{
    // Placed before its window is mapped: a position set while the window manager maps it is
    // lost to the manager's own placement.
    if (visible && !std::exchange(d->placed, true)) {
        if (const QWidget* owner = parentWidget()) {
            const QRect area = owner->window()->frameGeometry();
            // Centres on the owner's top-level window, frame included. For an owner frame of 1600
            // by 1000 at (0, 0) the centre is (799, 499), so a dialog of 344 by 600 goes to (627,
            // 199). Without a parent the position is left to the system.
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
    }
    QDialog::setVisible(visible);
}

void SaveDialog::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // Queued: the drawing reaches the screen before the estimate holds this thread.
    if (!std::exchange(d->drawn, true))
        QTimer::singleShot(0, this, [this] { d->StartEstimates(this); });
}

// Renews the texts in both translation contexts, as the form and the check boxes are translated
// separately.
void SaveDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        d->RetranslateForm(this);
        d->SetCheckBoxTexts();
    }
}

} // namespace Zantro::Varnel
