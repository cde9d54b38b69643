/*
 * Checks that an id survives the trip to text and back, and that text of the wrong shape gives an
 * invalid id.
 */
#include <AppTools/ProductAppID.h>

#include <gtest/gtest.h>

using Zantro::App::ProductAppID;

TEST(ProductAppID, TextFormRoundTrips)
{
    // The last number is negative to show that a minus sign survives both writing and reading.
    const ProductAppID id(QStringLiteral("zantro"), QStringLiteral("orvanta"), Zantro::Core::Version{2, 1, 0, -1},
                          QStringLiteral("orvanta"));
    ASSERT_TRUE(id.IsValid());
    EXPECT_EQ(id.GetProductAppID(), QStringLiteral("zantro/orvanta/2.1.0.-1/orvanta"));

    const ProductAppID read(id.GetProductAppID().toStdString());
    EXPECT_TRUE(read.IsValid());
    EXPECT_EQ(read.GetProductAppID(), id.GetProductAppID());
    EXPECT_EQ(read.GetVersion(), id.GetVersion());
}

TEST(ProductAppID, MalformedTextIsInvalid)
{
    // Too few parts, three version numbers, a letter among them, an empty name and a fifth part.
    // The empty name is the one case the constructor accepts and IsValid refuses.
    for (const char* text :
         {"", "orvanta", "zantro/orvanta/2.1.0.0", "zantro/orvanta/2.1.0/orvanta", "zantro/orvanta/2.x.0.0/orvanta",
          "zantro//2.1.0.0/orvanta", "zantro/orvanta/2.1.0.0/orvanta/extra"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ProductAppID(std::string(text)).IsValid());
    }
}
