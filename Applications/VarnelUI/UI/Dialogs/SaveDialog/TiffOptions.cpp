/*
 * Lets the user pick the compression of a TIFF file and keeps the choice in the format's settings
 * entry. ReadFormatSettings has to come first: it takes the entry from a list or from defaults and
 * selects its row. From then on the combo box writes each choice into that entry and emits
 * settingsChanged, and WriteFormatSettings puts the entry into the caller's list. The destructor
 * remembers the compression, and a later page starts from it when its list has no TIFF entry.
 */
#include "TiffOptions.h"

#include "FindFormatSettings.h"

#include <VarnelUtil/Utils/ApplicationServices.h>
#include <VarnelUtil/Utils/QtUtils.h>

#include <FormatHelper/FormatHelper.h>
#include <FormatHelper/FormatHelperQt.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

namespace Zantro::Varnel::SaveOptions {

namespace {

using PictureUtil::FormatHelper;
using PictureUtil::TiffFormatSettings;
namespace Tiff = PictureUtil::Tiff;

// Shared by the destructor, which writes the value, and ReadFormatSettings, which reads it, so
// both use the same place.
std::string RememberedCompressionKey()
{
    return PictureUtil::Settings::Name(FormatHelper::FORMAT_TIFF, Tiff::TAG_COMPRESSION_ALGORITHM,
                                       PictureUtil::FORMAT_SAVE_SETTINGS);
}

} // namespace

struct TiffOptions::Impl
{
    QLabel* labelCompressionAlgorithm = nullptr;
    QComboBox* comboBoxCompressionAlgorithm = nullptr;
    // Null until ReadFormatSettings has found an entry. While it is null, WriteFormatSettings and
    // the destructor do nothing and the combo box has nothing to write to.
    boost::intrusive_ptr<TiffFormatSettings> settings;
    // The row selected by the last read, against which AddStatistics compares; -1 is also what
    // QComboBox reports for no selection.
    int loadedIndex = -1;

    void RetranslateForm(QWidget* page)
    {
        page->setWindowTitle(QCoreApplication::translate("TiffOptions", "Form"));
        labelCompressionAlgorithm->setText(QCoreApplication::translate("TiffOptions", "Compression"));
    }
};

TiffOptions::TiffOptions(QWidget* parent) : IFormatOptionsWidget(parent), d(std::make_unique<Impl>())
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TiffOptions"));
    resize(122, 98);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    d->labelCompressionAlgorithm = new QLabel(this);
    d->labelCompressionAlgorithm->setObjectName(QStringLiteral("labelCompressionAlgorithm"));
    d->labelCompressionAlgorithm->setIndent(0);
    layout->addWidget(d->labelCompressionAlgorithm, 0, Qt::AlignTop);
    d->comboBoxCompressionAlgorithm = new QComboBox(this);
    d->comboBoxCompressionAlgorithm->setObjectName(QStringLiteral("comboBoxCompressionAlgorithm"));
    d->comboBoxCompressionAlgorithm->setFrame(true);
    layout->addWidget(d->comboBoxCompressionAlgorithm, 0, Qt::AlignBottom);
    d->labelCompressionAlgorithm->setBuddy(d->comboBoxCompressionAlgorithm);
    d->RetranslateForm(this);
    QMetaObject::connectSlotsByName(this);

    QAbstractItemView* list = d->comboBoxCompressionAlgorithm->view();
    MakeItemViewDesignable(list);
    if (auto* listView = qobject_cast<QListView*>(list))
        listView->setSpacing(0);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Each row pairs a translatable text with the value the settings store. Lookups go by the
    // value, so the texts can be translated and the rows reordered freely.
    const std::pair<const char*, const std::string*> rows[] = {
        {QT_TR_NOOP("PackBits"), &Tiff::VAL_COMPRESSION_ALGORITHM_PACKBITS},
        {QT_TR_NOOP("None"), &Tiff::VAL_COMPRESSION_ALGORITHM_RAW},
        {QT_TR_NOOP("LZW"), &Tiff::VAL_COMPRESSION_ALGORITHM_LZW},
        {QT_TR_NOOP("ZIP"), &Tiff::VAL_COMPRESSION_ALGORITHM_DEFLATE},
    };
    // The rows go in before the signal is connected: the first row added to an empty combo box
    // becomes current, which would otherwise emit settingsChanged during construction.
    for (const auto& [text, value] : rows)
        d->comboBoxCompressionAlgorithm->addItem(QIcon(), tr(text), QString::fromStdString(*value));
    // The entry is updated before the signal goes out, so a listener already reads the new
    // compression. This also runs when ReadFormatSettings moves the selection to another row.
    connect(d->comboBoxCompressionAlgorithm, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        if (d->settings)
            d->settings->SetCompression(
                d->comboBoxCompressionAlgorithm->itemData(index).toString().toUtf8().toStdString());
        emit settingsChanged();
    });
}

// The compression is stored once, when the page goes away, not at each change. A page that read no
// entry leaves the remembered value as it was.
TiffOptions::~TiffOptions()
{
    const auto& settingsManager = ApplicationServices::Get().userSettings;
    if (d->settings && settingsManager)
        settingsManager->SetString(RememberedCompressionKey(), d->settings->GetCompression());
}

void TiffOptions::ReadFormatSettings(const PictureUtil::FormatSettingsList& list)
{
    // Tested on the caller's own list, because the list with defaults can hold a TIFF entry even
    // when the caller's does not.
    const bool listed = Internal::FindFormatSettings(list, TiffFormatSettings::CLASS_ID) != nullptr;
    d->settings = boost::static_pointer_cast<TiffFormatSettings>(Internal::FindFormatSettings(
        PictureUtil::FormatHelperQt::GetSaveOptionsDefault(FormatHelper::FORMAT_TIFF, list),
        TiffFormatSettings::CLASS_ID));
    if (!d->settings)
        return;
    // Fresh defaults start from the compression saved with last time, when it is one the page offers.
    const auto& settingsManager = ApplicationServices::Get().userSettings;
    if (!listed && settingsManager) {
        const std::string remembered = settingsManager->GetString(RememberedCompressionKey(), "");
        // findData returns -1 for a value no row holds, so an unknown or missing remembered value
        // leaves the default compression in place.
        if (d->comboBoxCompressionAlgorithm->findData(QString::fromStdString(remembered), Qt::UserRole,
                                                      Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
            d->settings->SetCompression(remembered);
    }
    // Taken after the remembered value is applied, so starting from that value does not count as a
    // change by the user.
    d->loadedIndex = d->comboBoxCompressionAlgorithm->findData(QString::fromStdString(d->settings->GetCompression()),
                                                               Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    d->comboBoxCompressionAlgorithm->setCurrentIndex(d->loadedIndex);
}

void TiffOptions::WriteFormatSettings(PictureUtil::FormatSettingsList& list)
{
    if (d->settings)
        PictureUtil::FormatHelperQt::SetFormatSettingForFormat(list, d->settings, FormatHelper::FORMAT_TIFF);
}

QString TiffOptions::GetDescription() const
{
    // Gives the label and the chosen row, for example "Compression (LZW)".
    return QStringLiteral("%1 (%2)").arg(d->labelCompressionAlgorithm->text(),
                                         d->comboBoxCompressionAlgorithm->currentText());
}

void TiffOptions::AddStatistics(std::map<std::string, std::string>& parameters) const
{
    using Statistics = PictureCore::IStatisticsEventHandler;
    // With ZIP loaded, loadedIndex is 3: leaving it reports no change, choosing LZW at index 2
    // reports one, and going back to ZIP reports none again.
    const bool unchanged = d->comboBoxCompressionAlgorithm->currentIndex() == d->loadedIndex;
    // emplace keeps a value that the map already has under this key.
    parameters.emplace(Statistics::KEY_SAVING_IMAGE_TIFF_SETTINGS_CHANGED,
                       unchanged ? Statistics::VAL_NO : Statistics::VAL_YES);
}

void TiffOptions::changeEvent(QEvent* event)
{
    IFormatOptionsWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        d->RetranslateForm(this);
}

} // namespace Zantro::Varnel::SaveOptions
