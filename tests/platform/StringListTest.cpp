#include "Exception.h"
#include "TStringList.h"

#include <gtest/gtest.h>

#include <memory>

using lx::TStringList;

namespace {

QStringList Lines(const lx::TStrings &S)
{
    return S.ToStringList();
}

class TTag : public lx::TObject
{
public:
    explicit TTag(int *ADestroyed = nullptr, const lx::TConstruction &Construction = {})
        : TObject(Construction), FDestroyed(ADestroyed)
    {
    }
    ~TTag() override
    {
        if (FDestroyed)
            ++*FDestroyed;
    }
    int *FDestroyed;
};

} // namespace

TEST(StringList, StringsCarryTheirObjectsThroughInsertDeleteAndMove)
{
    TStringList list;
    TTag a, b, c;
    list.AddObject(QStringLiteral("a"), &a);
    list.AddObject(QStringLiteral("c"), &c);
    list.InsertObject(1, QStringLiteral("b"), &b);
    list.Add(QStringLiteral("d"));
    EXPECT_EQ(Lines(list), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(list.Objects(1), &b);
    EXPECT_EQ(list.Objects(3), nullptr);
    list.Move(0, 2);
    EXPECT_EQ(Lines(list), (QStringList{"b", "c", "a", "d"}));
    EXPECT_EQ(list.Objects(2), &a);
    list.Exchange(0, 3);
    EXPECT_EQ(list.Strings(3), QStringLiteral("b"));
    EXPECT_EQ(list.Objects(3), &b);
    list.Delete(0);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.IndexOf(QStringLiteral("A")), 1);
    EXPECT_EQ(list.IndexOfObject(&c), 0);
    EXPECT_EQ(list.IndexOf(QStringLiteral("zz")), -1);
    list.SetStrings(0, QStringLiteral("C2"));
    EXPECT_EQ(list[0], QStringLiteral("C2"));
    EXPECT_EQ(list.Objects(0), &c);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(StringList, BadIndexesRaiseTheListError)
{
    TStringList list;
    list.Add(QStringLiteral("x"));
    try {
        list.Strings(5);
        FAIL() << "no exception";
    } catch (const lx::EListError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("List index out of bounds (5)"));
    }
    EXPECT_THROW(list.Objects(-1), lx::EListError);
    EXPECT_THROW(list.Delete(1), lx::EListError);
    EXPECT_THROW(list.Insert(2, QStringLiteral("y")), lx::EListError);
    EXPECT_THROW(list.Move(0, 1), lx::EListError);
    EXPECT_EQ(Lines(list), QStringList{"x"});
}

TEST(StringList, TextJoinsWithLineBreaksAndSplitsBack)
{
    struct TCase
    {
        QString Text;
        QStringList Lines;
        QString TextBack;
    };
    const TCase cases[] = {
        {QString(), {}, QString()},
        {QStringLiteral("one"), {"one"}, QStringLiteral("one")},
        {QStringLiteral("a\nb"), {"a", "b"}, QStringLiteral("a\nb")},
        {QStringLiteral("a\r\nb\rc"), {"a", "b", "c"}, QStringLiteral("a\nb\nc")},
        {QStringLiteral("a\n"), {"a", ""}, QStringLiteral("a\n")},
        {QStringLiteral("\n\n"), {"", "", ""}, QStringLiteral("\n\n")},
    };
    for (const TCase &c : cases) {
        TStringList list;
        list.SetText(c.Text);
        EXPECT_EQ(Lines(list), c.Lines) << c.Text.toStdString();
        EXPECT_EQ(list.Text(), c.TextBack) << c.Text.toStdString();
    }
}

TEST(StringList, CommaTextQuotesWhereNeededAndReadsBack)
{
    struct TCase
    {
        QStringList Lines;
        QString Comma;
    };
    const TCase cases[] = {
        {{"a", "b", "c"}, QStringLiteral("a,b,c")},
        {{"two words", "x"}, QStringLiteral("\"two words\",x")},
        {{"say \"hi\"", "a,b"}, QStringLiteral("\"say \"\"hi\"\"\",\"a,b\"")},
        {{""}, QStringLiteral("\"\"")},
        {{"a", "", "b"}, QStringLiteral("a,,b")},
        {{}, QString()},
    };
    for (const TCase &c : cases) {
        TStringList list;
        list.AddStrings(c.Lines);
        EXPECT_EQ(list.CommaText(), c.Comma);
        TStringList back;
        back.SetCommaText(c.Comma);
        EXPECT_EQ(Lines(back), c.Lines) << c.Comma.toStdString();
    }
    TStringList loose;
    loose.SetCommaText(QStringLiteral(" a b , c,"));
    EXPECT_EQ(Lines(loose), (QStringList{"a", "b", "c", ""}));
}

TEST(StringList, NamesAndValues)
{
    TStringList list;
    list.SetText(QStringLiteral("Width=10\nColor=red\nplain"));
    EXPECT_EQ(list.Values(QStringLiteral("color")), QStringLiteral("red"));
    EXPECT_EQ(list.Names(2), QString());
    list.SetValues(QStringLiteral("Width"), QStringLiteral("12"));
    list.SetValues(QStringLiteral("Height"), QStringLiteral("5"));
    list.SetValues(QStringLiteral("Color"), QString());
    EXPECT_EQ(Lines(list), (QStringList{"Width=12", "plain", "Height=5"}));
    EXPECT_EQ(list.ValueFromIndex(2), QStringLiteral("5"));
}

TEST(StringList, SortedListsKeepOrderAndHandleDuplicatesAsAsked)
{
    struct TCase
    {
        lx::TDuplicates Duplicates;
        QStringList Lines;
        bool Raises;
    };
    const TCase cases[] = {
        {lx::dupIgnore, {"apple", "Pear", "zoo"}, false},
        {lx::dupAccept, {"apple", "Pear", "pear", "zoo"}, false},
        {lx::dupError, {"apple", "Pear", "zoo"}, true},
    };
    for (const TCase &c : cases) {
        TStringList list;
        list.SetSorted(true);
        list.SetDuplicates(c.Duplicates);
        for (const char *s : {"zoo", "Pear", "apple"})
            list.Add(QString::fromLatin1(s));
        if (c.Raises) {
            EXPECT_THROW(list.Add(QStringLiteral("pear")), lx::EListError);
        }
        else
            list.Add(QStringLiteral("pear"));
        EXPECT_EQ(Lines(list), c.Lines) << int(c.Duplicates);
        int index = -1;
        EXPECT_TRUE(list.Find(QStringLiteral("PEAR"), index));
        EXPECT_EQ(index, 1);
        EXPECT_FALSE(list.Find(QStringLiteral("banana"), index));
        EXPECT_EQ(index, 1);
        EXPECT_EQ(list.IndexOf(QStringLiteral("ZOO")), c.Lines.size() - 1);
        EXPECT_THROW(list.Insert(0, QStringLiteral("a")), lx::EListError);
        EXPECT_THROW(list.SetStrings(0, QStringLiteral("a")), lx::EListError);
        EXPECT_THROW(list.Move(0, 1), lx::EListError);
        EXPECT_EQ(Lines(list), c.Lines);
    }
    TStringList ignoring;
    ignoring.SetSorted(true);
    ignoring.Add(QStringLiteral("b"));
    EXPECT_EQ(ignoring.Add(QStringLiteral("B")), 0);
}

TEST(StringList, SortingAnUnsortedListAndCaseSensitivity)
{
    TStringList list;
    list.AddStrings(QStringList{"b", "C", "a", "B"});
    list.SetSorted(true);
    EXPECT_EQ(Lines(list), (QStringList{"a", "b", "B", "C"}));
    list.SetCaseSensitive(true);
    EXPECT_EQ(Lines(list), (QStringList{"B", "C", "a", "b"}));
    EXPECT_EQ(list.IndexOf(QStringLiteral("c")), -1);
}

TEST(StringList, ChangeEventsFireAroundEachChangeAndOnceForABracket)
{
    TStringList list;
    QStringList events;
    list.SetOnChanging([&](lx::TObject *Sender) {
        EXPECT_EQ(Sender, &list);
        events << QStringLiteral("changing");
    });
    list.SetOnChange([&](lx::TObject *) { events << QStringLiteral("change"); });
    list.Add(QStringLiteral("a"));
    EXPECT_EQ(events, (QStringList{"changing", "change"}));
    events.clear();
    list.BeginUpdate();
    list.Add(QStringLiteral("b"));
    list.BeginUpdate();
    list.Delete(0);
    list.EndUpdate();
    EXPECT_EQ(events, QStringList{"changing"});
    list.EndUpdate();
    EXPECT_EQ(events, (QStringList{"changing", "change"}));
    events.clear();
    list.SetText(QStringLiteral("x\ny\nz"));
    EXPECT_EQ(events, (QStringList{"changing", "change"}));
}

TEST(StringList, AssignCopiesStringsObjectsAndSettings)
{
    TStringList source;
    TTag tag;
    source.AddObject(QStringLiteral("one"), &tag);
    source.Add(QStringLiteral("two"));
    source.SetDelimiter(QLatin1Char(';'));
    TStringList dest;
    dest.Add(QStringLiteral("old"));
    dest.Assign(&source);
    EXPECT_EQ(Lines(dest), (QStringList{"one", "two"}));
    EXPECT_EQ(dest.Objects(0), &tag);
    EXPECT_EQ(dest.DelimitedText(), QStringLiteral("one;two"));
    EXPECT_TRUE(dest.Equals(&source));
}

TEST(StringList, OwnedObjectsAreFreedWithTheirStrings)
{
    int destroyed = 0;
    {
        TStringList list(true);
        list.AddObject(QStringLiteral("a"), new TTag(&destroyed));
        list.AddObject(QStringLiteral("b"), new TTag(&destroyed));
        list.AddObject(QStringLiteral("c"), new TTag(&destroyed));
        list.Delete(1);
        EXPECT_EQ(destroyed, 1);
    }
    EXPECT_EQ(destroyed, 3);
}
