/*
 * Runs a table of byte counts through the formatter and compares the exact text, on both sides of
 * the step from bytes to the first unit.
 */
#include <ZQtUtil/FileSize.h>

#include <gtest/gtest.h>

using namespace Zantro::Util;

TEST(FileSizeTest, FormatsWithTheUnitAndKiloAsked)
{
    struct Case
    {
        quint64 bytes;
        int precision;
        SizeUnit unit;
        KiloSize kilo;
        const char* expected;
    };
    // 2516582 / 1048576 is just under 2.4, so one digit gives 2.4 and two give 2.40. 1000 stays in
    // bytes under a binary kilo. The cast to quint64 keeps 5 << 40 from overflowing an int.
    const Case cases[] = {
        {0, 1, SizeUnit::Short, KiloSize::Binary, "0 bytes"},
        {1023, 1, SizeUnit::Short, KiloSize::Binary, "1023 bytes"},
        {1024, 1, SizeUnit::Short, KiloSize::Binary, "1.0 kB"},
        {1536, 1, SizeUnit::Short, KiloSize::Binary, "1.5 kB"},
        {2516582, 1, SizeUnit::Short, KiloSize::Binary, "2.4 MB"},
        {2516582, 2, SizeUnit::Iec, KiloSize::Binary, "2.40 MiB"},
        {1500, 1, SizeUnit::Short, KiloSize::Decimal, "1.5 kB"},
        {1000, 1, SizeUnit::Short, KiloSize::Binary, "1000 bytes"},
        {quint64(5) << 40, 0, SizeUnit::Short, KiloSize::Binary, "5 TB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFileSize(c.bytes, c.precision, c.unit, c.kilo).toStdString(), c.expected) << c.bytes;
}
