#include "ReshapeBrushWidget.h"

#include <Interfaces/PaintTools.h>
#include <Interfaces/PropertyConstants.h>

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVariant>

#include <map>

namespace Zantro::Varnel::VarnelRetouch {

namespace {

const char* const CONTEXT = "Zantro::Varnel::VarnelRetouch::ReshapeBrushWidget";

const char* ToolTipOf(const std::string& mode)
{
    static const std::map<std::string, const char*> toolTips = {
        {PaintTools::RETOUCH_BRUSH_FINGER, QT_TRANSLATE_NOOP(CONTEXT, "Finger brush")},
        {PaintTools::RETOUCH_BRUSH_FAT, QT_TRANSLATE_NOOP(CONTEXT, "Enlarge brush")},
        {PaintTools::RETOUCH_BRUSH_SLIM, QT_TRANSLATE_NOOP(CONTEXT, "Shrink brush")},
    };
    const auto found = toolTips.find(mode);
    return found == toolTips.end() ? "" : found->second;
}

} // namespace

ReshapeBrushWidget::ReshapeBrushWidget(const std::vector<const std::string*>& modes) : BrushWidget(modes)
{
    Grid()->setVerticalSpacing(12);
    // Row 0 becomes the caption; the buttons move below it and the left spacer goes.
    while (QLayoutItem* item = Grid()->takeAt(0))
        if (item->spacerItem() != RightSpacer())
            delete item;
    captionLabel_ = new QLabel(this);
    captionLabel_->setObjectName(QStringLiteral("brushCaptionLabel"));
    Grid()->addWidget(captionLabel_, 0, 0, 1, 2);
    Grid()->addWidget(Container(), 1, 0);
    Grid()->addItem(RightSpacer(), 1, 1);
    const Buttons buttons = GetButtons();
    for (std::size_t i = 0; i < buttons.size() && i < modes.size(); ++i)
        buttons[i]->setProperty(PropertyConstants::TOOLTIP, QString::fromLatin1(ToolTipOf(*modes[i])));
    ReshapeBrushWidget::UpdateTexts();
}

ReshapeBrushWidget::~ReshapeBrushWidget() = default;

void ReshapeBrushWidget::UpdateTexts()
{
    BrushWidget::UpdateTexts();
    if (!captionLabel_)
        return;
    // Three buttons all reading "Brush" cannot be told apart: each names its tool.
    for (const QPointer<QAbstractButton>& button : GetButtons()) {
        const QString name =
            QCoreApplication::translate(CONTEXT, button->property(PropertyConstants::TOOLTIP).toByteArray());
        button->setToolTip(name);
        if (!name.isEmpty())
            button->setText(name);
    }
    captionLabel_->setText(QCoreApplication::translate(CONTEXT, "Reshape tools:"));
}

} // namespace Zantro::Varnel::VarnelRetouch
