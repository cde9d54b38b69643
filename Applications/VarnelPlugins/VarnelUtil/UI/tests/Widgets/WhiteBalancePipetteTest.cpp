// The white-balance loupe of the pipette: its read-out is not clipped in a larger font.

#include <VarnelUtil/UI/Widgets/EffectPipetteWidgetBase.h>
#include <VarnelUtil/UI/Widgets/PipetteButton.h>

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>

#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

// Finds the loupe by walking the top-level graphics views and the widgets embedded in their
// scenes. The view is recognised by its class name, which needs no header for it. Returns null if
// no loupe is open.
EffectPipetteWidgetBase* Loupe()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* view = qobject_cast<QGraphicsView*>(widget);
        if (!view || !view->scene() || !widget->inherits("Zantro::Varnel::ScreenView"))
            continue;
        for (QGraphicsItem* item : view->scene()->items())
            if (auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(item))
                if (auto* loupe = dynamic_cast<EffectPipetteWidgetBase*>(proxy->widget()))
                    return loupe;
    }
    return nullptr;
}

TEST(WhiteBalancePipetteWidget, TheReadOutIsNotClippedInALargerFont)
{
    PipetteButton button;
    button.Initialize(PipetteWidgetInitializer{PipetteWidgetType::WhiteBalance, {}});
    // Checking the button brings up the loupe, so the search has to come after this.
    button.setChecked(true);
    EffectPipetteWidgetBase* loupe = Loupe();
    ASSERT_NE(loupe, nullptr);
    QFont font = loupe->font();
    font.setPixelSize(15);
    loupe->setFont(font);
    loupe->SetColor(QColor(243, 214, 195));
    // Pending layout work must run before the labels are measured, or their old widths would be
    // compared with the new font.
    QApplication::processEvents();
    for (const char* name : {"red", "green", "blue", "hex"}) {
        auto* label = loupe->findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << name;
        // QRect::right() is x + width - 1, so the last column inside the loupe is width() - 1.
        EXPECT_LE(label->geometry().right(), loupe->width() - 1) << name;
    }
    // 243, 214 and 195 are F3, D6 and C3 in hexadecimal.
    EXPECT_EQ(loupe->findChild<QLabel*>("hex")->text(), "#F3D6C3");
    button.Discard();
    button.setChecked(false);
}

} // namespace
} // namespace Zantro::Varnel
