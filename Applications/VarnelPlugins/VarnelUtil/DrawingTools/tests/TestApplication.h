#pragma once

#include <QApplication>

namespace Zantro::Varnel::Test {

// One widget application for every test of the executable, whichever runs first.
inline QApplication& App()
{
    static int argc = 1;
    static char name[] = "DrawingToolsTests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

} // namespace Zantro::Varnel::Test
