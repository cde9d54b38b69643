/*
 * Lets the user pick a colour with a pipette and paints the matching white balance as a single
 * run. The constructor builds the row and connects the pipette: a picked colour goes to
 * OnApplyWhiteBalance, which wraps the effect in a mask blender and a settings package, opens the
 * run and leaves the render to RunLongPaint. Failures leave through the throwEvent signal, which
 * is registered with the objects connector. A change of drawing tool discards the pipette's pick.
 */
#include "WhiteBalanceWidget.h"

#include <VarnelUtil/Utils/SlotFailure.h>

#include <VarnelUtil/UI/Widgets/InfoTipStatisticButton.h>
#include <VarnelUtil/UI/Widgets/InfoTipWidget.h>
#include <VarnelUtil/UI/Widgets/PipetteButton.h>
#include <VarnelUtil/Utils/BorderUtils.h>
#include <VarnelUtil/Utils/LongOperation.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IWorkspaceController.h>

#include <EffectParams/SettingsEffectWhiteBalance.h>
#include <PictureCore/EffectSettingsImpl.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/IToolsId.h>
#include <PictureCore/SettingsEffectMaskBlender.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>

namespace Zantro::Varnel::VarnelAdjust {

using PictureCore::IPictureCoreDrawerPainter;
using PictureCore::IStatisticsEventHandler;

// The child widgets and their layout. The pointers do not own: the children have the widget as
// their Qt parent, which deletes them.
struct WhiteBalanceWidget::Ui
{
    PipetteButton* pipetteButton = nullptr;
    QLabel* label = nullptr;
    InfoTipStatisticButton* infoTipButton = nullptr;

    // Called once, from the constructor. The texts come last because Retranslate uses the label
    // and the tip button without a null check.
    void Build(WhiteBalanceWidget* widget)
    {
        widget->setObjectName(QStringLiteral("WhiteBalanceWidget"));
        widget->resize(178, 34);
        auto* grid = new QGridLayout(widget);
        grid->setObjectName(QStringLiteral("gridLayout"));
        grid->setSpacing(0);
        grid->setContentsMargins(12, 0, 12, 0);
        pipetteButton = new PipetteButton(widget);
        pipetteButton->setObjectName(QStringLiteral("pipetteButton"));
        grid->addWidget(pipetteButton, 0, 0);
        grid->addItem(new QSpacerItem(9, 10, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 1);
        label = new QLabel(widget);
        label->setObjectName(QStringLiteral("label"));
        grid->addWidget(label, 0, 2);
        grid->addItem(new QSpacerItem(40, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
        infoTipButton = new InfoTipStatisticButton(widget);
        infoTipButton->setObjectName(QStringLiteral("infoTipButton"));
        grid->addWidget(infoTipButton, 0, 4);
        Retranslate(widget);
    }

    // Sets only texts and properties and creates nothing, so changeEvent can call it again at each
    // change of language.
    void Retranslate(WhiteBalanceWidget* widget)
    {
        widget->setWindowTitle(QCoreApplication::translate("WhiteBalanceWidget", "Form"));
        label->setText(QCoreApplication::translate("WhiteBalanceWidget", "White balance"));
        infoTipButton->setText(QString());
        infoTipButton->setProperty("styleTag", QCoreApplication::translate("WhiteBalanceWidget", "hintButton"));
    }
};

WhiteBalanceWidget::WhiteBalanceWidget(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui>())
{
    ui->Build(this);
    PipetteWidgetInitializer initializer;
    initializer.type = PipetteWidgetType::WhiteBalance;
    initializer.previewPolicy = PictureCore::PreviewPolicy{1, 0, Zantro::Color(0, 0, 0, 255), true};
    ui->pipetteButton->Initialize(std::move(initializer));
    Util::ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::DRAWING_TOOL_CHANGED, this,
                                             &WhiteBalanceWidget::OnDrawingToolChanged);
    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::THROW, this,
                                            &WhiteBalanceWidget::throwEvent);
    connect(ui->pipetteButton, &PipetteButton::colorPicked, this, &WhiteBalanceWidget::OnApplyWhiteBalance);
    // A click only announces that the pipette was used; the photo changes on colorPicked, which
    // may not follow.
    connect(ui->pipetteButton, &QAbstractButton::clicked, this, [this] {
        ui->pipetteButton->update();
        emit whiteBalanceClicked();
    });
    auto* tip = new InfoTipWidget(this, ui->pipetteButton, ui->pipetteButton, false, false);
    tip->SetAnchorPosition(Position(5));
    tip->SetTipOffset(24, 33);
    ui->infoTipButton->Setup(tip, false, PictureCore::IToolsId::GetToolName(PictureCore::IToolsId::ADJUST));
    ui->infoTipButton->SetStatisticToolName(IStatisticsEventHandler::VAL_HINT_NAME_WHITE_BALANCE);
}

// Defined here because unique_ptr needs the complete Ui to delete it, and the header only declares
// that type.
WhiteBalanceWidget::~WhiteBalanceWidget() = default;

QString WhiteBalanceWidget::GetToolTipText()
{
    return tr("<html><head/><body>\t\t<style> Caption { font: bold 12px; } </style>\t\t<style> Text { font: 12px; } "
              "</style>\t\t<Caption>White balance<br/><br/></Caption>\t\t<Text>Click the color picker icon. Find a "
              "white or closest to white spot on your photo and click on it. White balance will be adjusted "
              "automatically.</Text>\t</body></html>");
}

std::string WhiteBalanceWidget::GetToolTipName()
{
    return "WhilteBalanceToolTip";
}

// Builds the settings from the inside out: the white balance for the colour goes into a mask
// blender, and the blender into a package with the white balance name. Building and fetching the
// drawer are inside the try as well, so their exceptions are also reported as an event.
void WhiteBalanceWidget::OnApplyWhiteBalance(QColor color)
{
    // A slot: nothing may escape into Qt's event loop.
    try {
        PictureCore::SettingsEffectMaskBlender blender;
        blender.SetEffectImpl(
            PictureCore::EffectSettingsImpl<Proc::SettingsEffectWhiteBalance, PictureCore::WhiteBalanceSettings>::
                Create(Proc::SettingsEffectWhiteBalance(Color::fromQColor(color))),
            true);
        blender.SetUseExternalMask(true);
        blender.SetSwapFramesIfMaskFound(true);
        PictureCore::EffectsSettings settings;
        settings.Effects().push_back(
            PictureCore::EffectSettingsImpl<PictureCore::SettingsEffectMaskBlender,
                                            PictureCore::EffectsPackageWithBrushSettings>::Create(blender));
        settings.SetPackageName(PictureCore::IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_WHITE_BALANCE);

        const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(true);
        const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer = controller->GetVarnelDrawer();
        // Without a drawer there is nothing to paint on; the slot ends before a run is opened and
        // before the statistics count a use.
        if (!drawer)
            return;
        // The run is opened here, before the long operation starts; the update and the end of the
        // run, which must follow in this order, are left to it.
        drawer->BeginPaint(IPictureCoreDrawerPainter::MAX_POS, IPictureCoreDrawerPainter::MAX_POS);
        // A large photo takes a moment: it renders beside the window.
        RunLongPaint(*controller, *drawer, [&] {
            // The lambda uses settings and drawer by reference, so it relies on RunLongPaint not
            // returning before the lambda has finished.
            drawer->UpdateSettings(settings, true);
            drawer->EndPaint(IPictureCoreDrawerPainter::MAX_POS, IPictureCoreDrawerPainter::MAX_POS, 0);
        });
        // Reached only when the render neither threw nor was cancelled, so just a completed white
        // balance counts as applied.
        controller->GetStatisticsEventHandler()->TrackOnceEventString(
            IStatisticsEventHandler::NAME_WHITE_BALANCE + IStatisticsEventHandler::SUFFIX_APPLIED, {});
    } catch (const LongOperationCancelled&) {
    } catch (...) {
        // CurrentFailure reads the exception being handled, so it has to be called inside this
        // catch block. A cancelled render is caught before it and stays silent, because it is the
        // user's choice and not a failure.
        emit throwEvent(CurrentFailure("Applying the white balance"));
    }
}

void WhiteBalanceWidget::OnDrawingToolChanged()
{
    ui->pipetteButton->Discard();
}

void WhiteBalanceWidget::changeEvent(QEvent* event)
{
    // The base class handles every event first; only a change of language needs more, since the
    // texts were translated when they were set and do not update themselves.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->Retranslate(this);
}

} // namespace Zantro::Varnel::VarnelAdjust
