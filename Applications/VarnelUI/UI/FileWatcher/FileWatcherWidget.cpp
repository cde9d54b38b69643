#include "FileWatcherWidget.h"

#include <VarnelUtil/Utils/ApplicationServices.h>
#include <VarnelUtil/Workspace/IObjectsConnectorID.h>

#include <AppBase/ICustomizationManager.h>
#include <PrefsHub/ISettingsManager.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QToolButton>
#include <QVariant>

namespace Zantro::Varnel {

namespace {

const std::string BAND_POSITION_KEY = "bandPosition";
const std::string BAND_SHOW_KEY = "bandShow";

// A band state kept while the band is hidden for another reason.
enum RememberedState
{
    NoState = 0,
    Shown = 1,
    Hidden = 2
};

QToolButton* MakeButton(QWidget* parent, const char* name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

struct FileWatcherWidget::Impl
{
    QToolButton* prevImageButton = nullptr;
    QToolButton* nextImageButton = nullptr;
    QFrame* lineShowBand = nullptr;
    QToolButton* showBandButton = nullptr;
    QToolButton* deleteImageButton = nullptr;

    int bandPosition = BandBelowCanvas;
    bool suspended = false;
    bool bandEnabled = true;
    bool firstShow = true;
    int rememberedState = NoState;

    void Retranslate()
    {
        const auto tr = [](const char* text) {
            return QCoreApplication::translate("FileWatcherWidget", text);
        };
        prevImageButton->setText(tr("<"));
        prevImageButton->setToolTip(tr("Previous"));
        nextImageButton->setText(tr(">"));
        nextImageButton->setToolTip(tr("Next"));
        showBandButton->setText(tr("Show band"));
        showBandButton->setToolTip(tr("show / hide band"));
        deleteImageButton->setText(tr("del"));
        deleteImageButton->setToolTip(tr("Delete"));
    }

    bool SavedBandShow() const
    {
        const auto& settings = ApplicationServices::Get().userSettings;
        return settings ? settings->GetBool(BAND_SHOW_KEY, bandEnabled) : bandEnabled;
    }
};

FileWatcherWidget::FileWatcherWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), d(std::make_unique<Impl>())
{
    if (const auto& customization = ApplicationServices::Get().customization)
        d->bandEnabled = customization->GetStoreType() != App::ICustomizationManager::AppStore;

    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FileWatcherWidget"));
    resize(508, 121);
    auto* horizontalLayout_4 = new QHBoxLayout(this);
    horizontalLayout_4->setObjectName(QStringLiteral("horizontalLayout_4"));
    horizontalLayout_4->setSpacing(0);
    horizontalLayout_4->setContentsMargins(0, 0, 0, 0);
    horizontalLayout_4->addItem(new QSpacerItem(213, 98, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* nextPrevFrame = new QFrame(this);
    nextPrevFrame->setObjectName(QStringLiteral("nextPrevFrame"));
    nextPrevFrame->setMinimumSize(0, 0);
    auto* horizontalLayout = new QHBoxLayout(nextPrevFrame);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(10, 0, 10, 0);
    d->prevImageButton = MakeButton(nextPrevFrame, "prevImageButton");
    d->prevImageButton->setProperty("hotkeyTag", QStringLiteral("prevImage"));
    horizontalLayout->addWidget(d->prevImageButton);
    d->nextImageButton = MakeButton(nextPrevFrame, "nextImageButton");
    d->nextImageButton->setProperty("hotkeyTag", QStringLiteral("nextImage"));
    horizontalLayout->addWidget(d->nextImageButton);
    horizontalLayout_4->addWidget(nextPrevFrame);
    horizontalLayout_4->addItem(new QSpacerItem(212, 98, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(12);
    const QMargins margins = horizontalLayout_2->contentsMargins();
    horizontalLayout_2->setContentsMargins(margins.left(), margins.top(), 12, margins.bottom());
    d->lineShowBand = new QFrame(this);
    d->lineShowBand->setObjectName(QStringLiteral("lineShowBand"));
    d->lineShowBand->setFrameShape(QFrame::VLine);
    d->lineShowBand->setFrameShadow(QFrame::Sunken);
    horizontalLayout_2->addWidget(d->lineShowBand);
    d->showBandButton = MakeButton(this, "showBandButton");
    d->showBandButton->setCheckable(true);
    horizontalLayout_2->addWidget(d->showBandButton);
    horizontalLayout_4->addLayout(horizontalLayout_2);
    d->deleteImageButton = MakeButton(this, "deleteImageButton");
    horizontalLayout_4->addWidget(d->deleteImageButton);
    d->Retranslate();

    d->lineShowBand->setVisible(d->bandEnabled);
    d->showBandButton->setVisible(d->bandEnabled);
    d->showBandButton->setEnabled(d->bandEnabled);
    // Nothing to navigate or delete without a folder watcher.
    SetNavigationEnabled(false);
    SetDeleteVisible(false);

    Util::ObjectsConnector::RegisterReceiver(Workspace::IObjectsConnectorID::GET_BAND_VISIBLE_CONTROLLER, this,
                                             &FileWatcherWidget::OnGetBandVisibleController, false);
    if (const auto& settings = ApplicationServices::Get().userSettings)
        d->bandPosition = settings->GetInt(BAND_POSITION_KEY, BandBelowCanvas);
    connect(d->showBandButton, &QAbstractButton::toggled, this,
            [this](bool checked) { emit showBand(checked, static_cast<BandPosition>(d->bandPosition)); });
}

FileWatcherWidget::~FileWatcherWidget()
{
    const auto& settings = ApplicationServices::Get().userSettings;
    if (d->firstShow || !settings)
        return;
    settings->SetInt(BAND_POSITION_KEY, d->bandPosition);
    bool show = d->showBandButton->isChecked();
    if (!d->bandEnabled)
        show = false;
    else if (d->rememberedState != NoState)
        show = d->rememberedState == Shown;
    settings->SetBool(BAND_SHOW_KEY, show);
}

void FileWatcherWidget::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    IWorkspaceUser::SetWorkspaceController(controller);
    if (d->suspended)
        return;
    const bool open = bool(GetWorkspaceController(false));
    if (open && d->rememberedState != NoState) {
        d->showBandButton->setChecked(d->rememberedState == Shown);
        d->rememberedState = NoState;
        return;
    }
    if (!open && d->showBandButton->isChecked() && d->rememberedState == NoState) {
        // The band goes with the image and comes back with the next one.
        d->showBandButton->setChecked(false);
        d->rememberedState = Shown;
        return;
    }
    if (open && d->firstShow) {
        d->showBandButton->setChecked(d->SavedBandShow());
        d->firstShow = false;
    }
}

void FileWatcherWidget::SuspendBand(bool suspend)
{
    d->suspended = suspend;
    bool shown = d->showBandButton->isChecked() && d->bandEnabled;
    if (d->firstShow) {
        shown = d->SavedBandShow();
        d->firstShow = false;
    }
    d->rememberedState = shown ? Shown : Hidden;
}

void FileWatcherWidget::RestoreBand()
{
    d->suspended = false;
    d->showBandButton->setChecked(d->rememberedState == Shown);
    d->rememberedState = NoState;
}

void FileWatcherWidget::SetBandVisible(bool visible)
{
    d->showBandButton->setChecked(visible);
}

void FileWatcherWidget::SetNavigationEnabled(bool enabled)
{
    for (QToolButton* button : {d->prevImageButton, d->nextImageButton})
        button->setEnabled(enabled && d->bandEnabled);
}

void FileWatcherWidget::SetDeleteEnabled(bool enabled)
{
    d->deleteImageButton->setEnabled(enabled);
}

void FileWatcherWidget::SetDeleteVisible(bool visible)
{
    d->deleteImageButton->setVisible(visible);
}

void FileWatcherWidget::OnGetBandVisibleController(IBandVisibleController*& controller)
{
    controller = this;
}

void FileWatcherWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->Retranslate();
    QWidget::changeEvent(event);
}

} // namespace Zantro::Varnel
