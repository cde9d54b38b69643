/*
 * Checks ImageSplash through the real widget, which FindSplash picks from the application's
 * top-level windows because the class does not hand it out.
 */
#include <Splash/ImageSplash.h>

#include <QApplication>
#include <QImage>
#include <QSplashScreen>

#include <gtest/gtest.h>

namespace {

QSplashScreen* FindSplash()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* splash = qobject_cast<QSplashScreen*>(widget))
            return splash;
    }
    return nullptr;
}

} // namespace

TEST(ImageSplash, ShowsTheResourcePictureAndHidesAndShowsAgain)
{
    Zantro::App::ImageSplash splash;
    QSplashScreen* screen = FindSplash();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisible());
    // Images of different formats compare as unequal, so the file's image is converted first.
    EXPECT_EQ(screen->pixmap().toImage(),
              QImage(":/Splash/picture.png").convertToFormat(screen->pixmap().toImage().format()));

    splash.UpdateStatus("loading");
    splash.Hide();
    EXPECT_FALSE(screen->isVisible());
    splash.Show();
    EXPECT_TRUE(screen->isVisible());
    // Show has to bring back the same widget, not build another.
    EXPECT_EQ(FindSplash(), screen);
}
