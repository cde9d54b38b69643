// The font box destroyed while its scan runs, and after the scan but before its completion ran,
// with the box's own code built under AddressSanitizer into this test: a worker or completion that
// still reached the box would stop the run.
#include "TextTestFonts.h"

#include <VarnelText/Widgets/FontFamilyCombobox.h>

#include <QApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

// Qt keeps caches until the process ends: only memory errors count here, not leaks.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options()
{
    return "detect_leaks=0";
}

namespace Zantro::Varnel::VarnelText::Test {

TEST(FontBoxUnderAddressSanitizerTest, ABoxDestroyedDuringItsScanOrBeforeItsCompletionIsNotReached)
{
    RegisterTestFonts();
    for (const auto wait : {std::chrono::milliseconds(0), std::chrono::milliseconds(300)}) {
        for (int i = 0; i < 3; ++i) {
            auto box = std::make_unique<FontFamilyCombobox>();
            bool loaded = false;
            box->LoadFontsAsync([&] { loaded = true; });
            // No event is handled meanwhile: after the pause the completion waits in the queue.
            std::this_thread::sleep_for(wait);
            box.reset();
            for (int j = 0; j < 5; ++j)
                QApplication::processEvents();
            EXPECT_FALSE(loaded) << "after " << wait.count() << " ms";
        }
    }
    // A box that lives gets its list.
    FontFamilyCombobox box;
    bool loaded = false;
    box.LoadFontsAsync([&] { loaded = true; });
    for (int j = 0; j < 200 && !loaded; ++j) {
        QApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(loaded);
    EXPECT_GT(box.count(), 0);
}

} // namespace Zantro::Varnel::VarnelText::Test
