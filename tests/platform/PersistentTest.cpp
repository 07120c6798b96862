#include "Exception.h"
#include "TPersistent.h"

#include <gtest/gtest.h>

namespace {

class TSample : public lx::TPersistent
{
    Q_GADGET
    LX_PERSISTENT
public:
    explicit TSample(const lx::TConstruction &Construction = {}) : TPersistent(Construction) { }
    int Value = 0;
    void Assign(const lx::TPersistent *Source) override
    {
        if (auto sample = dynamic_cast<const TSample *>(Source)) {
            Value = sample->Value;
            return;
        }
        TPersistent::Assign(Source);
    }
};

class TOther : public lx::TPersistent
{
public:
    explicit TOther(const lx::TConstruction &Construction = {}) : TPersistent(Construction) { }
    Q_GADGET
    LX_PERSISTENT
};

} // namespace

TEST(Persistent, AssignCopiesBetweenKnownClasses)
{
    TSample a, b;
    a.Value = 7;
    b.Assign(&a);
    EXPECT_EQ(b.Value, 7);
}

TEST(Persistent, AssignBetweenUnrelatedClassesRaisesConvertErrorNamingBoth)
{
    TSample sample;
    TOther other;
    try {
        sample.Assign(&other);
        FAIL() << "no exception";
    } catch (const lx::EConvertError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cannot assign a TOther to a TSample."));
    }
    try {
        sample.Assign(nullptr);
        FAIL() << "no exception";
    } catch (const lx::EConvertError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cannot assign a nil to a TSample."));
    }
}

#include "PersistentTest.moc"
