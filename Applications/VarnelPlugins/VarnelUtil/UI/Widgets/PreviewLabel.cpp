/*
 * Scales engine frames with effects from the shared factory and shows the result as the label's
 * pixmap. UpdatePreview joins the two halves: GeneratePreview makes the scaled frame and
 * SetPreview turns it into a pixmap. With transparency on, that pixmap is then laid over the
 * background pattern.
 */
#include <VarnelUtil/UI/Widgets/PreviewLabel.h>

#include <ConfIface/ImplNames.h>
#include <Paramstore/SettingsColorspaceConverter.h>
#include <ProcIface/IDataVideo.h>
#include <ProcIface/IEffectFactory.h>
#include <ProcIface/IOneInputEffectVideo.h>
#include <ServiceHub/ServiceHub.h>
#include <ZQtMediaUtil/ImageUtils.h>

#include <QPainter>

namespace Zantro::Varnel {

PreviewLabel::PreviewLabel() : PreviewLabel(nullptr) {}

PreviewLabel::PreviewLabel(QWidget* parent) : QLabel(parent)
{
    // Qt emits this signal when the style sheet writes a different path to the MEMBER property; a
    // picture already on show is then redrawn at once.
    connect(this, &PreviewLabel::bgPathChanged, this, [this] {
        background = QPixmap(backgroundPath);
        DrawBackgroundTransparency();
    });
}

PreviewLabel::~PreviewLabel() = default;

void PreviewLabel::SetResizeMode(Proc::SettingsResizer::CustomModes mode)
{
    resizeMode = mode;
}

void PreviewLabel::SetPreviewFrameInfo(const Conf::FrameInfo& info)
{
    frameInfo = info;
    frameInfoSet = true;
}

boost::intrusive_ptr<Proc::IDataVideo>
PreviewLabel::GeneratePreview(const boost::intrusive_ptr<const Proc::IDataVideo>& frame, bool showTransparency)
{
    auto factory = Core::ServiceHub::Instance().GetEffectFactory();
    // The setter also raises the flag, so a label that measures 200x100 now and grows later still
    // gets 200x100 previews until a caller sets another size.
    if (!frameInfoSet)
        SetPreviewFrameInfo(Conf::FrameInfo(width(), height(), 1, 1));

    Proc::SettingsResizer resizer;
    resizer.SetResizeMode(Proc::SettingsResizer::RESIZE_TO_FRAME);
    resizer.SetCustomMode(resizeMode);
    resizer.SetOutputFrameInfo(frameInfo);
    resizer.SetOddWidthAllowed(true);
    resizer.SetOddHeightAllowed(true);
    resizer.SetResizeMethod(Proc::SettingsResizer::METHOD_BICUBIC);

    auto copy = frame->Clone(Proc::IDataVideo::CLONE_VIEW);
    factory->CreateEffect(Proc::SettingsResizer::CLASS_ID, ImplNames::DEFAULT, &resizer)->Process(copy);
    if (!showTransparency) {
        // Neither target format has an alpha channel, so see-through parts need a fill colour,
        // here white.
        Proc::SettingsColorspaceConverter converter({PIX_FMT_RGB24, PIX_FMT_BGR24}, true);
        converter.SetPadColor(255, 255, 255);
        factory->CreateEffect(Proc::SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT, &converter)
            ->Process(copy);
    }
    return copy;
}

void PreviewLabel::SetPreview(const boost::intrusive_ptr<const Proc::IDataVideo>& frame, bool showTransparency)
{
    setPixmap(Util::ImageUtils().FrameToPixmap(frame->Clone(Proc::IDataVideo::CLONE_VIEW)));
    if (showTransparency)
        DrawBackgroundTransparency();
}

void PreviewLabel::UpdatePreview(const boost::intrusive_ptr<const Proc::IDataVideo>& frame, bool showTransparency)
{
    SetPreview(GeneratePreview(frame, showTransparency), showTransparency);
}

void PreviewLabel::DrawBackgroundTransparency()
{
    const QPixmap current = pixmap(Qt::ReturnByValue);
    if (background.isNull() || current.isNull())
        return;
    // Cuts the pattern from its top-left corner to the picture's size, so the label shows no
    // border of pattern around it.
    QPixmap result = background.copy(QRect(QPoint(0, 0), current.size()));
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawPixmap(0, 0, current);
    painter.end();
    setPixmap(result);
}

} // namespace Zantro::Varnel
