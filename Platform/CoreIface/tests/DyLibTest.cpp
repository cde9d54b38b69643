/*
 * Loads a small module through DyLib to check lookup, detaching and failed opening, then checks
 * how module file names and the library folder are formed. TEST_MODULE_PATH is set from outside
 * and must lead to a module whose TestEntry returns 42.
 */
#include <CoreIface/DyLib.h>
#include <CoreIface/SysPaths.h>

#include <gtest/gtest.h>

using namespace Zantro;

TEST(DyLib, OpensByPathAndResolvesEntry)
{
    Core::DyLib library;
    ASSERT_TRUE(library.Open(ioPath(TEST_MODULE_PATH))) << library.GetError();
    auto entry = reinterpret_cast<int (*)()>(library.GetProc("TestEntry"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry(), 42);
    EXPECT_EQ(library.GetProc("NoSuchEntry"), nullptr);
}

TEST(DyLib, DetachedLibraryStaysLoaded)
{
    int (*entry)() = nullptr;
    {
        Core::DyLib library;
        ASSERT_TRUE(library.Open(ioPath(TEST_MODULE_PATH)));
        entry = reinterpret_cast<int (*)()>(library.GetProc("TestEntry"));
        library.Detach();
        EXPECT_FALSE(library.IsOpen());
    }
    // The DyLib object is already destroyed, so this call works only if Detach left the module
    // mapped.
    EXPECT_EQ(entry(), 42);
}

TEST(DyLib, ReportsFailures)
{
    struct Case
    {
        const char* path;
    };
    for (const Case& c : {Case{"/nonexistent/libNothing.so"}, Case{"relative/libThing.so"}, Case{""}}) {
        // A new object for each path keeps an error text of an earlier case from passing the
        // check.
        Core::DyLib library;
        EXPECT_FALSE(library.Open(ioPath(c.path))) << c.path;
        EXPECT_FALSE(library.GetError().empty()) << c.path;
        EXPECT_EQ(library.GetProc("TestEntry"), nullptr) << c.path;
    }
}

TEST(SysPaths, ModuleNamesAndFolder)
{
    EXPECT_EQ(Core::GetPlatformModuleName("VarnelCrop").utf8string(), "libVarnelCrop.so");
    EXPECT_EQ(Core::GetPlatformModuleName("sub/Name").utf8string(), "sub/libName.so");
    const ioPath folder = Core::GetLibraryPath(Core::SYS_PATH_MODULES);
    EXPECT_TRUE(folder.is_directory()) << folder.utf8string();
    // Joins both functions: libCoreIface.so must lie in the folder reported for modules.
    EXPECT_TRUE((folder / Core::GetPlatformModuleName("CoreIface")).exists());
}
