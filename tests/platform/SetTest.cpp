#include "TSet.h"

#include <QVariant>

#include <gtest/gtest.h>

namespace SetTestTypes {
Q_NAMESPACE
enum TFruit { frApple, frPear, frPlum, frCherry };
Q_ENUM_NS(TFruit)
using TFruits = lx::TSet<TFruit>;
} // namespace SetTestTypes

Q_DECLARE_METATYPE(SetTestTypes::TFruits)

using namespace SetTestTypes;

TEST(Set, BitsFollowOrdinals)
{
    const TFruits set{frApple, frPlum};
    EXPECT_EQ(set.ToInt(), 0x05u);
    EXPECT_TRUE(set.Contains(frPlum));
    EXPECT_FALSE(set.Contains(frPear));
    EXPECT_EQ((set + frPear).ToInt(), 0x07u);
    EXPECT_EQ((set - frApple).ToInt(), 0x04u);
    EXPECT_EQ((set * TFruits{frPlum, frCherry}), TFruits{frPlum});
}

TEST(Set, NamesRoundTripAndUnknownNamesAreReported)
{
    const TFruits set{frPear, frCherry};
    EXPECT_EQ(set.Names(), (QStringList{"frPear", "frCherry"}));
    bool ok = false;
    EXPECT_EQ(TFruits::FromNames({"frCherry", "frPear"}, &ok), set);
    EXPECT_TRUE(ok);
    TFruits::FromNames({"frBanana"}, &ok);
    EXPECT_FALSE(ok);
}

TEST(Set, ConvertsThroughQVariantOnceRegistered)
{
    lx::RegisterSetType<TFruits>();
    const QVariant v = QVariant::fromValue(TFruits{frApple});
    EXPECT_EQ(v.value<QStringList>(), QStringList{"frApple"});
    QVariant names = QVariant::fromValue(QStringList{"frPlum"});
    ASSERT_TRUE(names.convert(QMetaType::fromType<TFruits>()));
    EXPECT_EQ(names.value<TFruits>(), TFruits{frPlum});
}

#include "SetTest.moc"
