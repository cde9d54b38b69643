/*
 * Builds the preferences dialog in code, fills it from the stored settings, and on OK writes back
 * just the values that differ. Each setting is held as an initial and an edited value; widget
 * signals update the edited one, and the stores are not written until ApplyChanges. OK runs
 * ValidateAndAccept, which calls accept() only when the temporary folder proves usable, and the
 * accepted signal then runs ApplyChanges. Cancel goes straight to reject(), so nothing is stored.
 * Widgets are filled before most signals are connected, and that order matters in the constructor.
 */
#include "PreferencesDialog.h"

#include <AppBase/ICustomizationManager.h>
#include <Application/Application.h>
#include <Application/ILookAndFeelManager.h>
#include <Application/LanguageDisplayNames.h>
#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>
#include <ShareProtocol/FacebookProtocol.h>
#include <VarnelUI/UI/SocialAuthWidget.h>
#include <VarnelUI/UI/SocialIntegration.h>
#include <VarnelUtil/DrawingTools/Constants/ApplicationSettingsKeys.h>
#include <VarnelUtil/UI/Widgets/CheckBoxEmu.h>
#include <VarnelUtil/Utils/PathUtils.h>
#include <VarnelUtil/Utils/QtUtils.h>
#include <VarnelUtil/Utils/StyleProvider.h>
#include <ZQtUtil/StringConversions.h>
#include <ZQtUtil/WidgetStyle.h>

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QToolTip>
#include <QUuid>
#include <QVBoxLayout>

namespace Zantro::Varnel {
namespace {

using ApplicationSettingsKeys::KEY_AUTO_UPDATE;
using ApplicationSettingsKeys::KEY_LOCALE;
using ApplicationSettingsKeys::KEY_SEND_STATISTICS;

// Used both to write the start stamp and to parse it, so a change here makes stamps already stored
// unreadable. Without an AM/PM marker hh runs from 00 to 23: seven past two in the afternoon
// becomes 1407 after the date digits.
const char* const LOG_TIME_FORMAT = "yyyyMMddhhmmss";
// 14400 seconds; the type matches what QDateTime::secsTo returns, so the comparison needs no
// conversion.
constexpr qint64 EXTENDED_LOG_SECONDS = 4 * 60 * 60;

// The application object must exist before the first call, because the result of Instance() is
// used at once.
std::shared_ptr<App::ISettingsManager> ProductSettings()
{
    return App::Application::Instance()->GetProductSettingsManager();
}

// ApplyChanges writes the background download flag and the temporary folder to this store, and the
// other settings to the product store. A setting has to be read and written through the same one.
std::shared_ptr<App::ISettingsManager> UserSettings()
{
    return App::Application::Instance()->GetPrefsHub();
}

// A setting as it was loaded and as it stands in the dialog. Changed() compares the two values and
// doesn't record that an edit took place, so a box switched from true to false and back to true
// counts as unchanged and is not written.
template <class T>
struct Edited
{
    T initial;
    T edited;
    explicit Edited(T value) : initial(value), edited(value) {}
    bool Changed() const { return initial != edited; }
};

// The parent owns the box, so the returned pointer is good as long as the parent lives. The
// visible text is left out here; the dialog's constructor sets it.
CheckBoxEmu* AddCheckBox(const char* name, QWidget* parent, QLayout* layout)
{
    auto* box = new CheckBoxEmu(parent);
    box->setObjectName(name);
    box->setMinimumSize(0, 0);
    layout->addWidget(box);
    return box;
}

} // namespace

// Reads the stores while it is being constructed, so the initial values are a snapshot from the
// moment the dialog was created. They are not refreshed later, not even by ApplyChanges.
struct PreferencesDialog::PreferencesState
{
    Edited<std::string> locale{ProductSettings()->GetString(KEY_LOCALE, std::string())};
    // With nothing stored, update checks count as switched on.
    Edited<bool> autoUpdate{ProductSettings()->GetBool(KEY_AUTO_UPDATE, true)};
    Edited<bool> downloadInBackground{
        UserSettings()->GetBool(PictureUtil::Settings::KEY_DOWNLOAD_BACKGROUND_UPDATE,
                                PictureUtil::Settings::DEFAULT_DOWNLOAD_BACKGROUND_UPDATE)};
    // No consent until the user gave it: the box shows what is recorded.
    Edited<bool> sendStatistics{ProductSettings()->GetBool(KEY_SEND_STATISTICS, false)};
    // Derived from the age of the stored stamp, not from a stored flag. A stamp five hours old
    // loads as false, so ticking the box again is a change and writes a new stamp; leaving an
    // active one ticked is no change and keeps the old stamp with its remaining time.
    Edited<bool> extendedLog{IsWriteExtendedLogActive()};
    Edited<bool> showLastSession{ProductSettings()->GetBool(PictureUtil::Settings::SHOW_LAST_SESSION, true)};
    // Loaded with false, unlike the path announced as current in ApplyChanges, which is fetched
    // with true. The old path therefore gets its product id suffix added there by hand.
    Edited<std::string> tempDir{GetTempDirPath(false)};
};

// Holds plain pointers to widgets and one layout item that Qt owns through the dialog's object
// tree. Destroying the Form deletes none of them; the QDialog base does that afterwards.
struct PreferencesDialog::Form
{
    QSpacerItem* topSpacer;
    QTabWidget* tabs;
    QWidget* generalTab;
    QWidget* socialTab;
    QWidget* filesTab;
    QLabel* languagesLabel;
    QComboBox* languages;
    CheckBoxEmu* autoUpdate;
    CheckBoxEmu* autoDownload;
    CheckBoxEmu* sendStatistics;
    QLabel* learnMore;
    CheckBoxEmu* extendedLog;
    CheckBoxEmu* showLastSession;
    QLabel* tempDirLabel;
    QLineEdit* tempDir;
    QPushButton* reset;
    QPushButton* browse;
    QDialogButtonBox* buttons;

    // Runs while PreferencesDialog's members are still being initialized, so it may use the dialog
    // only as a QDialog. Form itself is complete only after this returns; tab titles stay empty
    // until Retranslate.
    explicit Form(QDialog* dialog)
    {
        dialog->setObjectName(QStringLiteral("PreferencesDialog"));
        dialog->resize(329, 303);
        auto* layout = new QVBoxLayout(dialog);
        layout->setObjectName(QStringLiteral("verticalLayout_2"));
        layout->setSpacing(0);
        layout->setContentsMargins(12, 0, 12, 12);
        // Kept as a field because the dialog's constructor collapses this gap when fewer than two
        // tabs are left.
        topSpacer = new QSpacerItem(0, 16, QSizePolicy::Minimum, QSizePolicy::Fixed);
        layout->addItem(topSpacer);

        tabs = new QTabWidget(dialog);
        tabs->setObjectName(QStringLiteral("tabWidget"));
        tabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
        tabs->setElideMode(Qt::ElideMiddle);
        tabs->setUsesScrollButtons(false);
        tabs->setTabBarAutoHide(true);
        layout->addWidget(tabs);

        // Pages are created without a parent; addTab puts them into the tab widget's object tree,
        // which then owns them.
        generalTab = new QWidget;
        generalTab->setObjectName(QStringLiteral("generalTab"));
        generalTab->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        auto* general = new QVBoxLayout(generalTab);
        general->setObjectName(QStringLiteral("verticalLayout_3"));
        general->setContentsMargins(0, 16, 0, 0);
        languagesLabel = new QLabel(generalTab);
        languagesLabel->setObjectName(QStringLiteral("labelLanguages"));
        languagesLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        languagesLabel->setIndent(0);
        general->addWidget(languagesLabel);
        languages = new QComboBox(generalTab);
        languages->setObjectName(QStringLiteral("comboBoxLanguages"));
        languages->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        languagesLabel->setBuddy(languages);
        general->addWidget(languages);
        auto* boxes = new QVBoxLayout;
        boxes->setObjectName(QStringLiteral("checkBoxLayout"));
        boxes->setSpacing(0);
        boxes->setContentsMargins(2, 0, 0, 0);
        autoUpdate = AddCheckBox("checkBoxAutoUpdate", generalTab, boxes);
        auto* download = new QHBoxLayout;
        download->setObjectName(QStringLiteral("autoDownloadLayout"));
        download->setSpacing(0);
        // The wide left margin sets this box in under the update box, whose state enables and
        // disables it.
        download->setContentsMargins(32, 0, 0, 5);
        autoDownload = AddCheckBox("checkBoxAutoDownload", generalTab, download);
        boxes->addLayout(download);
        auto* statistics = new QFrame(generalTab);
        statistics->setObjectName(QStringLiteral("statisticsFrame"));
        statistics->setFrameShape(QFrame::NoFrame);
        statistics->setFrameShadow(QFrame::Raised);
        auto* statisticsLayout = new QVBoxLayout(statistics);
        statisticsLayout->setObjectName(QStringLiteral("layout"));
        statisticsLayout->setSpacing(0);
        statisticsLayout->setContentsMargins(0, 0, 0, 0);
        sendStatistics = AddCheckBox("checkBoxSendStatistics", statistics, statisticsLayout);
        statisticsLayout->setAlignment(sendStatistics, Qt::AlignLeft);
        learnMore = new QLabel(statistics);
        learnMore->setObjectName(QStringLiteral("learnMore"));
        learnMore->setLineWidth(0);
        learnMore->setIndent(0);
        // The label opens the link by itself, so no handler for linkActivated is needed.
        learnMore->setOpenExternalLinks(true);
        statisticsLayout->addWidget(learnMore, 0, Qt::AlignLeft);
        boxes->addWidget(statistics);
        extendedLog = AddCheckBox("checkBoxExtendedLog", generalTab, boxes);
        showLastSession = AddCheckBox("checkBoxShowLastSession", generalTab, boxes);
        general->addLayout(boxes);
        general->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
        tabs->addTab(generalTab, QString());

        socialTab = new QWidget;
        socialTab->setObjectName(QStringLiteral("socialTab"));
        socialTab->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        socialTab->setLayoutDirection(Qt::LeftToRight);
        auto* social = new QVBoxLayout(socialTab);
        social->setObjectName(QStringLiteral("verticalLayout"));
        social->setSpacing(12);
        social->setContentsMargins(0, 16, 0, 0);
        // Only a stretch for now: the dialog's constructor inserts the authorization widget at
        // index 0, above it.
        social->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        tabs->addTab(socialTab, QString());

        filesTab = new QWidget;
        filesTab->setObjectName(QStringLiteral("filesTab"));
        auto* files = new QGridLayout(filesTab);
        files->setObjectName(QStringLiteral("gridLayout"));
        files->setHorizontalSpacing(0);
        files->setVerticalSpacing(12);
        files->setContentsMargins(0, 16, 0, 0);
        tempDirLabel = new QLabel(filesTab);
        tempDirLabel->setObjectName(QStringLiteral("tempDirLabel"));
        tempDirLabel->setIndent(0);
        files->addWidget(tempDirLabel, 0, 0, 1, 3);
        tempDir = new QLineEdit(filesTab);
        tempDir->setObjectName(QStringLiteral("tempDirLineEdit"));
        files->addWidget(tempDir, 1, 0, 1, 3);
        reset = new QPushButton(filesTab);
        reset->setObjectName(QStringLiteral("tempDirResetButton"));
        files->addWidget(reset, 3, 0);
        // This stretch in the middle column pushes the two buttons to opposite edges of the page.
        files->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 1);
        browse = new QPushButton(filesTab);
        browse->setObjectName(QStringLiteral("tempDirBrowseButton"));
        files->addWidget(browse, 3, 2);
        files->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 1, 1, 2);
        tabs->addTab(filesTab, QString());
        tabs->setCurrentIndex(0);

        buttons = new QDialogButtonBox(dialog);
        buttons->setObjectName(QStringLiteral("buttonBox"));
        buttons->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        buttons->setOrientation(Qt::Horizontal);
        buttons->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        buttons->setCenterButtons(true);
        layout->addWidget(buttons);
        // Only Cancel is connected directly to the dialog. OK is connected in the dialog's
        // constructor to a check that can refuse to close it.
        QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    }

    // Called once during construction and again on each language change. Tabs are found by their
    // page, not by a fixed number, because positions shift: the files page is at index 2 with the
    // social page present and at 1 without it.
    void Retranslate(QDialog* dialog)
    {
        dialog->setWindowTitle(PreferencesDialog::tr("Preferences"));
        languagesLabel->setText(PreferencesDialog::tr("Languages"));
        tabs->setTabText(tabs->indexOf(generalTab), PreferencesDialog::tr("Tab 1"));
        // The constructor may have removed this page, in which case indexOf returns -1.
        if (tabs->indexOf(socialTab) >= 0)
            tabs->setTabText(tabs->indexOf(socialTab), PreferencesDialog::tr("Tab 2"));
        tabs->setTabText(tabs->indexOf(filesTab), PreferencesDialog::tr("Tab 3"));
        browse->setText(PreferencesDialog::tr("Browse"));
        reset->setText(PreferencesDialog::tr("Reset"));
        tempDirLabel->setText(PreferencesDialog::tr("Temp directory path"));
    }
};

// Works in a fixed order: create the widgets, load the state, fill the widgets, connect the
// signals, then let the customization adjust the controls and settle which pages and controls
// show.
PreferencesDialog::PreferencesDialog(QMenu* languageMenu, PreferencesPage page, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), form_(std::make_unique<Form>(this)), state_(std::make_unique<PreferencesState>()),
      languageMenu_(languageMenu)
{
    form_->Retranslate(this);
    Util::ApplyWidgetStyle(form_->buttons->button(QDialogButtonBox::Ok), "OK", "type");
    Util::ApplyWidgetStyle(form_->buttons->button(QDialogButtonBox::Cancel), "Cancel", "type");
    MakeItemViewDesignable(form_->languages->view());
    for (CheckBoxEmu* box :
         {form_->autoUpdate, form_->autoDownload, form_->sendStatistics, form_->extendedLog, form_->showLastSession})
        box->SetAligment(Qt::AlignVCenter);

    auto* application = App::Application::Instance();
    // Without a look and feel manager the language list stays empty.
    if (const auto lookAndFeel = application->GetLookAndFeel()) {
        const auto& locales = lookAndFeel->GetLocales();
        // Entries are sorted by the name the user sees, while the locale code travels as item
        // data; the code is what gets compared and stored.
        for (const std::string& code : App::SortByDisplayName({locales.begin(), locales.end()}))
            form_->languages->addItem(Util::Utf8ToQString(App::GetLanguageDisplayName(code)),
                                      Util::Utf8ToQString(code));
    }
    // The match is exact and respects case. If the stored locale isn't in the list, findData
    // returns -1 and nothing is selected, but the edited value stays as loaded, so pressing OK
    // doesn't overwrite the stored locale.
    form_->languages->setCurrentIndex(form_->languages->findData(
        Util::Utf8ToQString(state_->locale.edited), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));

    form_->autoUpdate->setChecked(state_->autoUpdate.edited);
    form_->autoDownload->setChecked(state_->downloadInBackground.edited);
    form_->sendStatistics->setChecked(state_->sendStatistics.edited);
    form_->extendedLog->setChecked(state_->extendedLog.edited);
    form_->showLastSession->setChecked(state_->showLastSession.edited);

    Social::FacebookProtocol* protocol = SocialIntegration::facebookProtocol();
    auto* socialAuth = new SocialAuthWidget(protocol, form_->socialTab, true);
    socialAuth->setObjectName(QStringLiteral("facebookAuth"));
    // The cast relies on Form giving this page a QVBoxLayout; changing the layout type there would
    // break it.
    static_cast<QVBoxLayout*>(form_->socialTab->layout())->insertWidget(0, socialAuth);

    form_->autoUpdate->setText(tr("Automatically check for updates"));
    form_->autoDownload->setText(tr("Download updates in the background"));
    form_->sendStatistics->setText(tr("Send anonymous data to Zantro about the work of the program"));
    form_->extendedLog->setText(tr("Save extended logs for technical support"));
    form_->showLastSession->setText(tr("Save last session"));
    // The toggled handler isn't connected yet when the box is filled, so the dependent box has to
    // be brought into line once by hand.
    form_->autoDownload->setEnabled(form_->autoUpdate->isChecked());

    // Connected only after the list is filled and the stored locale selected. Adding the first
    // item to an empty combo box makes it current and emits this signal, which would otherwise
    // replace the loaded locale with the first language in the list.
    connect(form_->languages, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        state_->locale.edited = Util::QStringToUtf8(form_->languages->itemData(index).toString());
    });
    // Switching updates off only disables the download box; its own value is kept and comes back
    // into use when updates are switched on again.
    connect(form_->autoUpdate, &CheckBoxEmu::toggled, this, [this](bool checked) {
        state_->autoUpdate.edited = checked;
        form_->autoDownload->setEnabled(checked);
    });
    connect(form_->autoDownload, &CheckBoxEmu::toggled, this,
            [this](bool checked) { state_->downloadInBackground.edited = checked; });
    connect(form_->sendStatistics, &CheckBoxEmu::toggled, this,
            [this](bool checked) { state_->sendStatistics.edited = checked; });
    connect(form_->extendedLog, &CheckBoxEmu::toggled, this,
            [this](bool checked) { state_->extendedLog.edited = checked; });
    connect(form_->showLastSession, &CheckBoxEmu::toggled, this,
            [this](bool checked) { state_->showLastSession.edited = checked; });
    connect(form_->browse, &QPushButton::clicked, this, &PreferencesDialog::ChooseTempDir);
    // Changes only the text; the handler for textChanged carries it into the state, and it is
    // stored on OK like a typed path.
    connect(form_->reset, &QPushButton::clicked, this,
            [this] { form_->tempDir->setText(App::Application::Instance()->GetApplicationTemporaryFilesDir()); });
    // textChanged also fires for setText, which Browse and Reset use; textEdited would report
    // typing only and miss them. The tooltip lets the user read a path longer than the field.
    connect(form_->tempDir, &QLineEdit::textChanged, this, [this](const QString& text) {
        state_->tempDir.edited = Util::QStringToUtf8(text);
        form_->tempDir->setToolTip(text);
    });
    connect(form_->buttons, &QDialogButtonBox::accepted, this, &PreferencesDialog::ValidateAndAccept);
    // Any accept() triggers the writing, so new ways of confirming the dialog must pass through
    // ValidateAndAccept first.
    connect(this, &QDialog::accepted, this, &PreferencesDialog::ApplyChanges);
    // Set after the connection above so that the tooltip receives the loaded path as well.
    form_->tempDir->setText(Util::Utf8ToQString(state_->tempDir.edited));

    const auto customization = application->GetCustomizationManager();
    // Comes after the controls are named and filled. The visibility calls follow it so that they
    // have the last word.
    customization->UpdateControls(this);
    form_->autoUpdate->setVisible(!customization->IsUpdatesDisabled());
    form_->autoDownload->setVisible(false);

    // The social page is shown only when the style enables sharing.
    std::map<PreferencesPage, QWidget*> pages = {{General, form_->generalTab}, {Files, form_->filesTab}};
    // When sharing is off, the page is also missing from the map, so a request for Social falls
    // back to the general page below. removeTab doesn't delete the page, which keeps the form's
    // pointer to it valid.
    if (StyleProvider::Option(StyleProvider::SharingIsEnabled).toBool())
        pages[Social] = form_->socialTab;
    else
        form_->tabs->removeTab(form_->tabs->indexOf(form_->socialTab));
    // With a single tab the tab bar hides itself, and the gap above it goes too.
    if (form_->tabs->count() < 2)
        form_->topSpacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    const auto requested = pages.find(page);
    form_->tabs->setCurrentWidget(requested == pages.end() ? form_->generalTab : requested->second);

    // Both values go in through one arg() call, so a percent sequence inside the URL, such as %20,
    // is not taken for a placeholder.
    form_->learnMore->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                                  .arg(application->GetUrl(URLKeys::PRIVACY_POLICY_URL), tr("Learn more...")));
}

// Defined here because unique_ptr needs the complete Form and PreferencesState types to delete
// them, and the header only declares these.
PreferencesDialog::~PreferencesDialog() = default;

// The order matters: polishing applies the style, adjustSize then measures with the final fonts
// and margins, and only after that is the size locked against resizing.
void PreferencesDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ensurePolished();
    adjustSize();
    setFixedSize(size());
}

void PreferencesDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Qt sends this event when a translator is installed or removed, so an open dialog changes
    // language in place.
    if (event->type() == QEvent::LanguageChange)
        form_->Retranslate(this);
}

void PreferencesDialog::ChooseTempDir()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Choose destination directory"),
                                                             form_->tempDir->text(), QFileDialog::ShowDirsOnly);
    // A cancelled folder dialog returns an empty string, and the path in the field is then kept.
    if (!folder.isEmpty())
        form_->tempDir->setText(AddLastSeparator(folder));
}

// Runs on OK even if the path wasn't edited, so a stored folder that has since become unusable
// also keeps the dialog open.
void PreferencesDialog::ValidateAndAccept()
{
    // The probe name is appended directly to this string, so the closing separator is needed:
    // /tmp/ leads to a child of the folder, while /tmp would lead to a sibling of it.
    const QString path = AddLastSeparator(Util::Utf8ToQString(state_->tempDir.edited));
    const QDir folder(path);
    // A relative path such as cache/tmp is refused before mkpath can create anything. For an
    // absolute path mkpath creates missing parents too and succeeds if the folder already exists.
    bool valid = !folder.isRelative() && QDir().mkpath(folder.absolutePath());
    if (valid) {
        // A real write proves more than the permission bits do.
        const QString probe = path + QUuid::createUuid().toString();
        const bool created = QDir().mkpath(probe);
        const bool readable = QFileInfo(probe).isReadable();
        // The unique name keeps this recursive removal away from the user's own files. Readability
        // has to be checked before it, and the removal's own result doesn't affect the verdict.
        QDir(probe).removeRecursively();
        valid = created && readable;
    }
    if (!valid) {
        // The files page must be in front first, since the tooltip is placed at the path field.
        // Returning without accept() keeps the dialog open and the stores untouched.
        form_->tabs->setCurrentWidget(form_->filesTab);
        QToolTip::showText(form_->tempDir->mapToGlobal(QPoint(0, 0)), tr("Invalid temp directory path"), this);
        return;
    }
    accept();
}

// Each value is stored before its signal is emitted, so a receiver that reads the settings already
// finds the new one.
void PreferencesDialog::ApplyChanges()
{
    auto* application = App::Application::Instance();
    const auto product = ProductSettings();
    if (state_->locale.Changed()) {
        const std::string& locale = state_->locale.edited;
        product->SetString(KEY_LOCALE, locale);
        if (const auto lookAndFeel = application->GetLookAndFeel())
            lookAndFeel->SetLocale(locale);
        application->GetCustomizationManager()->SetCurrentLocale(locale);
        // The menu is optional. The first action with the same code is checked and the search
        // ends; without a match the menu stays as it is. setChecked emits toggled but not
        // triggered.
        if (languageMenu_) {
            for (QAction* action : languageMenu_->actions()) {
                if (Util::QStringToUtf8(action->data().toString()) == locale) {
                    if (!action->isChecked())
                        action->setChecked(true);
                    break;
                }
            }
        }
    }
    if (state_->autoUpdate.Changed())
        product->SetBool(KEY_AUTO_UPDATE, state_->autoUpdate.edited);
    if (state_->downloadInBackground.Changed())
        UserSettings()->SetBool(PictureUtil::Settings::KEY_DOWNLOAD_BACKGROUND_UPDATE,
                                state_->downloadInBackground.edited);
    if (state_->sendStatistics.Changed()) {
        product->SetBool(KEY_SEND_STATISTICS, state_->sendStatistics.edited);
        emit sendStatisticsChanged(state_->sendStatistics.edited);
    }
    // Switching on stores the current local time, which starts a new four-hour period; switching
    // off stores an empty stamp. The signal carries no value, so the stamp has to be written
    // before it.
    if (state_->extendedLog.Changed()) {
        const QString since =
            state_->extendedLog.edited ? QDateTime::currentDateTime().toString(LOG_TIME_FORMAT) : QString();
        product->SetString(PictureUtil::Settings::WRITE_EXTENDED_LOG, Util::QStringToUtf8(since));
        emit writeExtendedLogChanged();
    }
    if (state_->showLastSession.Changed())
        product->SetBool(PictureUtil::Settings::SHOW_LAST_SESSION, state_->showLastSession.edited);
    if (state_->tempDir.Changed()) {
        // Must precede the signal, whose second argument reads the path back through
        // GetTempDirPath. The separator is added again here because a typed path reaches the state
        // without it.
        UserSettings()->SetString(PictureUtil::Settings::TEMP_DIR_PATH,
                                  Util::QStringToUtf8(AddLastSeparator(Util::Utf8ToQString(state_->tempDir.edited))));
        emit tempDirPathChanged(AddTempDirPathProductIdSuffix(Util::Utf8ToQString(state_->tempDir.initial)),
                                Util::Utf8ToQString(GetTempDirPath(true)));
    }
}

// Active means a readable stamp less than 14400 seconds old: after 3 hours 59 minutes the
// difference is 14340 and the logs are on, after exactly four hours they are off. Nothing clears
// an expired stamp here; it simply stops counting.
bool IsWriteExtendedLogActive()
{
    const QString since =
        Util::Utf8ToQString(ProductSettings()->GetString(PictureUtil::Settings::WRITE_EXTENDED_LOG, std::string()));
    if (since.isEmpty())
        return false;
    const QDateTime start = QDateTime::fromString(since, LOG_TIME_FORMAT);
    // isValid() has to be asked first: secsTo returns 0 for an invalid time, which would make an
    // unreadable stamp look brand new.
    return start.isValid() && start.secsTo(QDateTime::currentDateTime()) < EXTENDED_LOG_SECONDS;
}

} // namespace Zantro::Varnel
