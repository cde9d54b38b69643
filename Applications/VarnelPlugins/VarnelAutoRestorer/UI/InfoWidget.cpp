/*
 * Shows a closable box of advice rows that the user can switch off for good. SetTexts stores the
 * untranslated texts and makes one InfoLabel for each, and UpdateLabels translates them again when
 * the language changes. The check box writes its state to the user settings; that value is read
 * back when rows are built, and show consults the resulting flag. Texts should therefore be set
 * before show is called.
 */
#include "InfoWidget.h"

#include "InfoLabel.h"

#include <VarnelAutoRestorer/Constants.h>

#include <VarnelUtil/Utils/ApplicationServices.h>

#include <Interfaces/IRestorable.h>

#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace Zantro::Varnel::VarnelAutoRestorer {

namespace {

// The value part of the key, as restorable widgets name it.
struct ValueName : IRestorable
{
    // Inheriting from IRestorable brings VALUE into scope; the function is static, so no object is
    // ever made.
    static const std::string& Get() { return VALUE; }
};

} // namespace

struct InfoWidget::Ui
{
    QToolButton* closeButton = nullptr;
    QVBoxLayout* infoLabelLayout = nullptr;
    QCheckBox* checkBox = nullptr;

    void Build(QFrame* box)
    {
        if (box->objectName().isEmpty())
            box->setObjectName(QStringLiteral("InfoWidget"));
        box->resize(612, 620);
        auto* main = new QVBoxLayout(box);
        main->setObjectName(QStringLiteral("verticalLayout_3"));
        main->setSpacing(0);
        main->setContentsMargins(0, 0, 0, 0);
        auto* closeFrame = new QFrame(box);
        closeFrame->setObjectName(QStringLiteral("closeFrame"));
        closeFrame->setFrameShape(QFrame::NoFrame);
        closeFrame->setFrameShadow(QFrame::Raised);
        auto* closeLayout = new QHBoxLayout(closeFrame);
        closeLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
        closeLayout->setSpacing(0);
        closeLayout->setContentsMargins(0, 0, 0, 0);
        closeLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        closeButton = new QToolButton(closeFrame);
        closeButton->setObjectName(QStringLiteral("closeButton"));
        closeLayout->addWidget(closeButton);
        main->addWidget(closeFrame);
        auto* mainFrame = new QFrame(box);
        mainFrame->setObjectName(QStringLiteral("mainFrame"));
        mainFrame->setFrameShape(QFrame::NoFrame);
        mainFrame->setFrameShadow(QFrame::Raised);
        mainFrame->setLineWidth(0);
        auto* content = new QVBoxLayout(mainFrame);
        content->setObjectName(QStringLiteral("verticalLayout_2"));
        content->setSpacing(0);
        content->setContentsMargins(0, 0, 0, 0);
        // Holds the advice rows and nothing else. SetTexts compares its item count with the number
        // of texts, so a spacer added here would upset that check.
        infoLabelLayout = new QVBoxLayout();
        infoLabelLayout->setObjectName(QStringLiteral("infoLabelLayout"));
        infoLabelLayout->setSpacing(3);
        content->addLayout(infoLabelLayout);
        auto* checkLayout = new QVBoxLayout();
        checkLayout->setObjectName(QStringLiteral("verticalLayout"));
        checkLayout->setSpacing(0);
        checkLayout->setContentsMargins(6, 8, 0, 8);
        checkBox = new QCheckBox(mainFrame);
        checkBox->setObjectName(QStringLiteral("checkBox"));
        checkLayout->addWidget(checkBox);
        content->addLayout(checkLayout);
        main->addWidget(mainFrame);
        Retranslate(box);
    }

    void Retranslate(QFrame* box)
    {
        box->setWindowTitle(QCoreApplication::translate("InfoWidget", "Form"));
        closeButton->setText(QString());
        checkBox->setText(QCoreApplication::translate("InfoWidget", "Do not show"));
    }
};

InfoWidget::InfoWidget(QWidget* parent) : QFrame(parent), ui(std::make_unique<Ui>())
{
    ui->Build(this);
    connect(ui->closeButton, &QToolButton::clicked, this, &QWidget::hide);
    // The key is worked out at each toggle, so an object name given after construction counts.
    // Without a settings manager the choice is not stored. Toggling neither hides the box nor
    // changes shownOrSuppressed_.
    connect(
        ui->checkBox, &QCheckBox::toggled, ui->checkBox,
        [this](bool state) {
            if (const auto& settings = ApplicationServices::Get().userSettings)
                settings->SetBool(DontShowKey(), state);
        },
        Qt::DirectConnection);
    // An explicit hide keeps the box closed when its parent is shown; it then takes a call to show
    // to open it.
    hide();
}

InfoWidget::~InfoWidget() = default;

// For class C and object name tips the entry is C_tips_C. Renaming the class or the object
// therefore loses the stored choice, and two boxes with equal names share one.
std::string InfoWidget::DontShowKey() const
{
    const std::string className = metaObject()->className();
    std::string entry = className;
    if (!objectName().isEmpty())
        entry += "_" + objectName().toStdString();
    entry += "_" + className;
    return PictureUtil::Settings::Name(INFO_WIDGET_DONT_SHOW_GROUP, ValueName::Get(), entry);
}

void InfoWidget::SetTexts(const std::vector<std::string>& texts)
{
    if (&texts != &texts_)
        texts_ = texts;
    // A list of another length gets rows of its own: the rows always match the list.
    if (ui->infoLabelLayout->count() != int(texts_.size())) {
        // takeAt hands over the item and returns null once the layout is empty. Deleting an item
        // does not delete its widget, so both are deleted, the widget first because it is reached
        // through the item.
        while (QLayoutItem* item = ui->infoLabelLayout->takeAt(0)) {
            delete item->widget();
            delete item;
        }
    }
    UpdateLabels();
}

// With rows present it only replaces their texts. With none it reads the stored choice and builds
// them: going from three texts to two clears all rows in SetTexts and ends up here with zero,
// while three new texts for three rows keep the widgets.
void InfoWidget::UpdateLabels()
{
    const char* const context = metaObject()->className();
    const int rows = ui->infoLabelLayout->count();
    if (rows > 0) {
        for (int i = 0; i < rows && i < int(texts_.size()); ++i)
            if (auto* row = qobject_cast<InfoLabel*>(ui->infoLabelLayout->itemAt(i)->widget()))
                row->SetText(QCoreApplication::translate(context, texts_[std::size_t(i)].c_str()));
        return;
    }
    const auto& settings = ApplicationServices::Get().userSettings;
    // Overwrites the flag, so after a rebuild the box may open once more unless the stored choice
    // forbids it. Without settings it counts as not suppressed.
    shownOrSuppressed_ = settings && settings->GetBool(DontShowKey(), false);
    for (const std::string& text : texts_)
        ui->infoLabelLayout->addWidget(new InfoLabel(QCoreApplication::translate(context, text.c_str()), this));
}

// Opens the box at most once for each time the flag is reset. QWidget::show is not virtual, so a
// call through a QWidget pointer bypasses this check.
void InfoWidget::show()
{
    if (shownOrSuppressed_)
        return;
    shownOrSuppressed_ = true;
    QFrame::show();
}

void InfoWidget::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->Retranslate(this);
        UpdateLabels();
    }
}

} // namespace Zantro::Varnel::VarnelAutoRestorer
