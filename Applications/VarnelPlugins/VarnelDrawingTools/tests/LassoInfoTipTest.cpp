// The one-time lasso hint across two runs of the application, each with its own settings object
// over one settings file.
#include <VarnelDrawingTools/DrawingTools/LassoMagnetic/LassoInfoToolTipWidget.h>

#include <Application/Application.h>
#include <PrefsHub/PrefsHub.h>

#include <QGraphicsView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Zantro::Varnel::VarnelDrawingTools::Test {
namespace {

class TipApplication : public App::Application
{
public:
    explicit TipApplication(const QString& settingsFile) : App::Application(Argc(), Argv(), Context())
    {
        SetPrefsHub(std::make_shared<App::PrefsHub>(settingsFile, QSettings::IniFormat));
    }

private:
    static AppContext Context()
    {
        AppContext context;
        context.createInstanceMutex = false;
        return context;
    }

    // QCoreApplication keeps references to both for its lifetime.
    static int& Argc()
    {
        static int argc = 1;
        return argc;
    }
    static char** Argv()
    {
        static char name[] = "tiptest";
        static char* argv[] = {name, nullptr};
        return argv;
    }
};

// One run: a canvas with the tip, asked to show on a paint step. Whether it showed.
bool RunShowingTip(const QString& settingsFile, bool viewEnabled = true)
{
    TipApplication application(settingsFile);
    QGraphicsView view;
    view.resize(400, 300);
    view.show();
    view.setEnabled(viewEnabled);
    LassoInfoToolTipWidget tip(&view);
    tip.show();
    const bool shown = tip.isVisible();
    if (shown) {
        EXPECT_TRUE(tip.isWindow());
        EXPECT_TRUE(tip.testAttribute(Qt::WA_TransparentForMouseEvents));
        EXPECT_EQ(tip.focusPolicy(), Qt::NoFocus);
        const QPoint corner = view.mapToGlobal(QPoint(view.width(), view.height()));
        EXPECT_EQ(tip.geometry().bottomRight() + QPoint(1, 1), corner - QPoint(24, 24));
    }
    return shown;
}

TEST(LassoInfoToolTip, ShowsOnceAcrossRuns)
{
    QTemporaryDir dir;
    const QString settings = dir.filePath("settings.ini");
    EXPECT_FALSE(RunShowingTip(settings, false)) << "not over a disabled canvas";
    EXPECT_TRUE(RunShowingTip(settings)) << "the first outline ever";
    EXPECT_FALSE(RunShowingTip(settings)) << "the next run remembers";
    TipApplication application(settings);
    EXPECT_TRUE(application.GetPrefsHub()->GetBool(LassoInfoToolTipWidget::SettingsKey(), false));
}

} // namespace
} // namespace Zantro::Varnel::VarnelDrawingTools::Test
