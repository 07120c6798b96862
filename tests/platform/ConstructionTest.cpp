#include "Exception.h"
#include "TComponent.h"
#include "TPersistentClass.h"
#include "WarningCapture.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace lx;

namespace {

// A component whose set-up asks a virtual factory, counts its runs and can be told to fail.
class TSetUpCounter : public TComponent
{
public:
    explicit TSetUpCounter(TComponent *AOwner = nullptr, const TConstruction &Construction = {})
        : TComponent(AOwner, Construction)
    {
    }

    QString Kind;
    int SetUpRuns = 0;
    static inline bool FailSetUp = false;

protected:
    void AfterConstruction() override
    {
        TComponent::AfterConstruction();
        ++SetUpRuns;
        Kind = CreateKind();
        if (FailSetUp)
            throw EInvalidOperation(QStringLiteral("set-up failed"));
    }
    virtual QString CreateKind() const { return QStringLiteral("base"); }
};

class TDerivedCounter : public TSetUpCounter
{
public:
    explicit TDerivedCounter(TComponent *AOwner = nullptr, const TConstruction &Construction = {})
        : TSetUpCounter(AOwner, Construction)
    {
    }

protected:
    QString CreateKind() const override { return QStringLiteral("derived"); }
};

// Inherits the constructors that take arguments.
class TInheritingCounter : public TSetUpCounter
{
public:
    using TSetUpCounter::TSetUpCounter;

protected:
    QString CreateKind() const override { return QStringLiteral("inheriting"); }
};

// Counts what its owner is told.
class TCountingOwner : public TComponent
{
public:
    explicit TCountingOwner(const TConstruction &Construction = {}) : TComponent(nullptr, Construction) { }
    int Inserts = 0;
    void Notification(TComponent *AComponent, TOperation Operation) override
    {
        TComponent::Notification(AComponent, Operation);
        if (Operation == opInsert)
            ++Inserts;
    }
};

struct TWay
{
    const char *Name;
    // Makes a TDerivedCounter owned by Owner and checks it at once, while it still lives.
    std::function<void(TCountingOwner *Owner, const std::function<void(TSetUpCounter &)> &Check)> MakeAndCheck;
};

const std::vector<TWay> &Ways()
{
    static const std::vector<TWay> ways = {
        {"new", [](TCountingOwner *Owner, const auto &Check) {
             auto *made = new TDerivedCounter(Owner);
             Check(*made);
             delete made;
         }},
        {"stack", [](TCountingOwner *Owner, const auto &Check) {
             TDerivedCounter made(Owner);
             Check(made);
         }},
        {"Create", [](TCountingOwner *Owner, const auto &Check) {
             std::unique_ptr<TDerivedCounter> made(Create<TDerivedCounter>(Owner));
             Check(*made);
         }},
        {"CreateUnique", [](TCountingOwner *Owner, const auto &Check) {
             Check(*CreateUnique<TDerivedCounter>(Owner));
         }},
        {"class registry", [](TCountingOwner *Owner, const auto &Check) {
             const TPersistentClass reference = TPersistentClass::Of<TDerivedCounter>();
             std::unique_ptr<TPersistent> made(reference.Create(Owner));
             Check(*dynamic_cast<TDerivedCounter *>(made.get()));
         }},
    };
    return ways;
}

} // namespace

TEST(Construction, EveryWayRunsTheSubclassSetUpOnceWithTheOwnerToldOnce)
{
    for (const TWay &way : Ways()) {
        SCOPED_TRACE(way.Name);
        TCountingOwner owner;
        bool checked = false;
        way.MakeAndCheck(&owner, [&](TSetUpCounter &Made) {
            checked = true;
            EXPECT_EQ(Made.Kind, QStringLiteral("derived"));
            EXPECT_EQ(Made.SetUpRuns, 1);
            EXPECT_EQ(Made.Owner(), &owner);
            EXPECT_EQ(owner.Inserts, 1);
        });
        EXPECT_TRUE(checked);
        EXPECT_EQ(owner.ComponentCount(), 0);
    }
}

TEST(Construction, InheritedConstructorsCompleteAfterTheSubclass)
{
    TCountingOwner owner;
    std::unique_ptr<TInheritingCounter> made(new TInheritingCounter(&owner));
    EXPECT_EQ(made->Kind, QStringLiteral("inheriting"));
    EXPECT_EQ(made->SetUpRuns, 1);
    TInheritingCounter onStack(nullptr);
    EXPECT_EQ(onStack.Kind, QStringLiteral("inheriting"));
}

TEST(Construction, SetUpThatCreatesComponentsCompletesThemToo)
{
    class TNesting : public TSetUpCounter
    {
    public:
        explicit TNesting(TComponent *AOwner = nullptr, const TConstruction &Construction = {})
            : TSetUpCounter(AOwner, Construction)
        {
        }
        TDerivedCounter *Inner = nullptr;

    protected:
        void AfterConstruction() override
        {
            TSetUpCounter::AfterConstruction();
            Inner = new TDerivedCounter(this);
            EXPECT_EQ(Inner->Kind, QStringLiteral("derived"));
        }
    };
    TNesting outer;
    ASSERT_NE(outer.Inner, nullptr);
    EXPECT_EQ(outer.SetUpRuns, 1);
    EXPECT_EQ(outer.Inner->SetUpRuns, 1);
    EXPECT_EQ(outer.ComponentCount(), 1);
}

TEST(Construction, AConstructorThatThrowsNeverRunsTheSetUp)
{
    static int setUps = 0;
    class TThrowing : public TComponent
    {
    public:
        explicit TThrowing(TComponent *AOwner, const TConstruction &Construction = {})
            : TComponent(AOwner, Construction)
        {
            throw std::runtime_error("constructor failed");
        }

    protected:
        void AfterConstruction() override { ++setUps; }
    };
    TCountingOwner owner;
    EXPECT_THROW(new TThrowing(&owner), std::runtime_error);
    EXPECT_THROW(Create<TThrowing>(&owner), std::runtime_error);
    EXPECT_EQ(setUps, 0);
    EXPECT_EQ(owner.ComponentCount(), 0);
    EXPECT_EQ(owner.Inserts, 0);
    // A later object on the same thread is not confused by the abandoned tokens.
    TDerivedCounter after(&owner);
    EXPECT_EQ(after.SetUpRuns, 1);
}

TEST(Construction, SetUpThatThrowsLeavesNothingBehindInCreate)
{
    TCountingOwner owner;
    TSetUpCounter::FailSetUp = true;
    EXPECT_THROW(Create<TDerivedCounter>(&owner), EInvalidOperation);
    EXPECT_EQ(owner.ComponentCount(), 0);
    // Made with new, the component already belongs to its owner, which frees it.
    EXPECT_THROW(new TDerivedCounter(&owner), EInvalidOperation);
    TSetUpCounter::FailSetUp = false;
    EXPECT_EQ(owner.ComponentCount(), 1);
}

TEST(Construction, AnObjectGoneBeforeItsStatementEndsIsNeverSetUp)
{
    int runs = -1;
    auto countRuns = [&runs](const TDerivedCounter &Made) { runs = Made.SetUpRuns; };
    countRuns(TDerivedCounter());
    EXPECT_EQ(runs, 0);
    delete new TDerivedCounter();
    TDerivedCounter after;
    EXPECT_EQ(after.SetUpRuns, 1);
}

TEST(Construction, AClassThatDoesNotPassTheTokenOnIsReported)
{
    // No constructor of its own: C++ gives it a default constructor that makes its base with a
    // token of its own, before the class is complete.
    class TWithoutConstructor : public TSetUpCounter
    {
    protected:
        QString CreateKind() const override { return QStringLiteral("never seen"); }
    };
    // Takes a token and drops it.
    class TDroppingToken : public TSetUpCounter
    {
    public:
        explicit TDroppingToken(const TConstruction & = {}) { }

    protected:
        QString CreateKind() const override { return QStringLiteral("never seen"); }
    };
    TWarningCapture capture;
    std::unique_ptr<TWithoutConstructor> early(Create<TWithoutConstructor>());
    EXPECT_EQ(early->Kind, QStringLiteral("base"));
    ASSERT_EQ(TWarningCapture::Captured().size(), 1);
    EXPECT_TRUE(TWarningCapture::Captured().front().startsWith(QLatin1String("lx::Create<TWithoutConstructor>")))
        << TWarningCapture::Captured().front().toStdString();
    TWarningCapture::Captured().clear();
    TDroppingToken dropping;
    EXPECT_EQ(dropping.Kind, QStringLiteral("base"));
    ASSERT_EQ(TWarningCapture::Captured().size(), 1);
    EXPECT_TRUE(TWarningCapture::Captured().front().startsWith(QLatin1String("lx::TConstruction:")));
    TWarningCapture::Captured().clear();
    // A class written by the rule says nothing.
    std::unique_ptr<TDerivedCounter> good(Create<TDerivedCounter>());
    EXPECT_TRUE(TWarningCapture::Captured().isEmpty());
}
