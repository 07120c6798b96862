#include "EngineTestSupport.h"

#include <TIEArguments.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace lx {
namespace {

const char *const KnowledgeBase = R"((deftype number (type INTEGER FLOAT))
(deftype temperature "air" (extends number) (units "C") (range -20 50)
   (terms (cold (z 0 15)) (hot (s 20 35)) (mild not [cold or hot])))
(deftype colour (type SYMBOL) (allowed-symbols red green))
(deftemplate reading "one reading"
   (slot place (type STRING) (default "here"))
   (slot value (type temperature))
   (slot shade (type colour) (default red))
   (multislot tags (cardinality 0 2)))
(defglobal ?*limit* = 30)
(deffunction warmer (?a ?b) (if (> ?a ?b) then ?a else ?b))
(defrule warm "a warm reading" (declare (salience 3))
   ?r <- (reading (value ?v&:(> ?v ?*limit*)))
   =>
   (printout t "warm " ?v crlf))
)";

// An empty engine reads back what one part's save wrote.
struct TPart
{
    const char *Name;
    std::function<void(const TInferenceEngine &, const QString &)> Save;
    std::function<void(TInferenceEngine &, const QString &)> Load;
    std::function<QString(const TInferenceEngine &)> Contents;
};

const TPart Parts[] = {
    {"types", [](const TInferenceEngine &E, const QString &F) { E.SaveDefinedTypes(F); },
     [](TInferenceEngine &E, const QString &F) { E.LoadDefinedTypes(F); },
     [](const TInferenceEngine &E) { return E.DefinedTypes().Text(); }},
    {"templates", [](const TInferenceEngine &E, const QString &F) { E.SaveFactTemplates(F); },
     [](TInferenceEngine &E, const QString &F) { E.LoadFactTemplates(F); },
     [](const TInferenceEngine &E) {
         QString text;
         for (int i = 0; i < E.FactTemplates().Count(); ++i)
             if (!E.FactTemplates().GetItemByIndex(i)->IsImplied())
                 text += E.FactTemplates().GetItemByIndex(i)->Text;
         return text;
     }},
    {"whole", [](const TInferenceEngine &E, const QString &F) { E.SaveToFile(F); },
     [](TInferenceEngine &E, const QString &F) { E.LoadFromFile(F); },
     [](const TInferenceEngine &E) { return E.KnowledgeBaseText(); }},
};

class KnowledgeBaseFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Folder.isValid());
        Engine.LoadFromText(QString::fromUtf8(KnowledgeBase), QString(), true);
        Engine.ExecuteCommand(QStringLiteral("(assert (reading (value 35) (tags a b))) (assert (reading (place \"x \\\"y\\\"\") (value -3.5)))"
                                             " (assert (point 1 2.5 \"three\" four))"));
    }
    QString Path(const QString &Name) const { return Folder.filePath(Name); }
    void Write(const QString &Name, const QString &Text) const
    {
        QFile file(Path(Name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Text.toUtf8());
    }
    QTemporaryDir Folder;
    TRecordingEngine Engine;
};

TEST_F(KnowledgeBaseFilesTest, EachPartRoundTripsThroughAnEmptyEngine)
{
    for (const TPart &part : Parts) {
        const QString file = Path(QString::fromLatin1(part.Name));
        part.Save(Engine, file);
        TInferenceEngine loaded;
        part.Load(loaded, file);
        EXPECT_EQ(part.Contents(loaded), part.Contents(Engine)) << part.Name;
        EXPECT_FALSE(part.Contents(loaded).isEmpty()) << part.Name;
    }
}

TEST_F(KnowledgeBaseFilesTest, RulesAndFactsRoundTripOntoTheirTemplates)
{
    Engine.SaveFactTemplates(Path(QStringLiteral("kb.iet")));
    Engine.SaveRules(Path(QStringLiteral("kb.ier")));
    Engine.SaveFacts(Path(QStringLiteral("kb.ief")));
    TRecordingEngine loaded;
    loaded.ExecuteCommand(QStringLiteral("(defglobal ?*limit* = 30)"));
    loaded.LoadFactTemplates(Path(QStringLiteral("kb.iet")));
    loaded.LoadRules(Path(QStringLiteral("kb.ier")));
    loaded.LoadFacts(Path(QStringLiteral("kb.ief")));
    EXPECT_EQ(loaded.Rules().Text(), Engine.Rules().Text());
    QStringList facts, expected;
    for (const auto &entry : loaded.Facts().Items())
        facts << entry.second->ToString(true);
    for (const auto &entry : Engine.Facts().Items())
        expected << entry.second->ToString(true);
    EXPECT_EQ(facts, expected);
    EXPECT_EQ(loaded.Execute(QStringLiteral("(run)")), QStringLiteral("warm 35\n"));
}

TEST_F(KnowledgeBaseFilesTest, AFileThatCLIPSSavedLoads)
{
    // As CLIPS 6.30's save command wrote it.
    Write(QStringLiteral("saved.clp"), QStringLiteral(R"((deffunction MAIN::heavier (?p0 ?p1))

(defglobal MAIN ?*limit* = 10)

(deftemplate MAIN::item "a thing"
   (slot name (type SYMBOL))
   (slot weight (type NUMBER) (range 0 ?VARIABLE) (default 1))
   (multislot tags (cardinality 0 3)))

(deffacts MAIN::start
   (item (name box) (weight 2.5) (tags red big))
   (count 3))

(deffunction MAIN::heavier
   (?a ?b)
   (if (> ?a ?b)
      then
      ?a
      else
      ?b))

(defrule MAIN::heavy "finds heavy items"
   (declare (salience 5))
   ?i <- (item (name ?n) (weight ?w&:(> ?w ?*limit*)))
   (not (count 0))
   =>
   (printout t ?n " is heavy" crlf)
   (retract ?i))
)"));
    TRecordingEngine loaded;
    loaded.LoadFromFile(Path(QStringLiteral("saved.clp")));
    EXPECT_EQ(loaded.Rules().Count(), 1);
    EXPECT_TRUE(loaded.FactTemplates().ContainsKey(QStringLiteral("item")));
    EXPECT_EQ(loaded.Execute(QStringLiteral("(reset) (bind ?*limit* 2) (assert (item (name anvil) (weight 50))) (run)")),
              QStringLiteral("anvil is heavy\n"));
}

TEST_F(KnowledgeBaseFilesTest, FailedLoadsRaiseWithThePlaceAndChangeNothing)
{
    struct { const char *File, *Text; std::function<void(TInferenceEngine &, const QString &)> Load; int Line, Column; } cases[] = {
        {"bad.ie", "(deftemplate a (slot x))\n\n(defrule r (a (x ?y)) => (printout t ?z))",
         [](TInferenceEngine &E, const QString &F) { E.LoadFromFile(F); }, 3, 41},
        {"bad.ied", "(deftype t (range 0 10))\n(deftype u (range 0 10) (terms (a (pi 5 0))))",
         [](TInferenceEngine &E, const QString &F) { E.LoadDefinedTypes(F); }, 2, 36},
        {"other.ied", "(deftype t (type SYMBOL))\n(deftemplate u (slot x))",
         [](TInferenceEngine &E, const QString &F) { E.LoadDefinedTypes(F); }, 2, 2},
        {"bad.iet", "(deftemplate a (slot x))\n(deftemplate b (slot y (type WRONG)))",
         [](TInferenceEngine &E, const QString &F) { E.LoadFactTemplates(F); }, 2, 30},
        {"other.ier", "(deftemplate a (slot x))",
         [](TInferenceEngine &E, const QString &F) { E.LoadRules(F); }, 1, 2},
        {"bad.ief", "(point 7 8)\n(reading (value 9) (tags a b c))",
         [](TInferenceEngine &E, const QString &F) { E.LoadFacts(F); }, 0, 0},
        {"bad2.ief", "(point 7 8)\n(reading (nosuch 1))",
         [](TInferenceEngine &E, const QString &F) { E.LoadFacts(F); }, 2, 11},
    };
    Engine.SetTypeChecks(true);
    const QString kb = Engine.KnowledgeBaseText(), facts = Engine.Facts().Text();
    int events = 0;
    Engine.OnTemplateAdded = [&events](TObject *, const IFactTemplate &) { ++events; };
    Engine.OnFactAsserted = [&events](TObject *, const IFact &) { ++events; };
    Engine.OnDefinedTypeAdded = [&events](TObject *, const IIEDefinedType &) { ++events; };
    Engine.OnRuleAdded = [&events](TObject *, const IRule &) { ++events; };
    for (const auto &c : cases) {
        const QString file = QString::fromLatin1(c.File);
        Write(file, QString::fromLatin1(c.Text));
        try {
            c.Load(Engine, Path(file));
            ADD_FAILURE() << c.File << " loaded";
        } catch (const EIEParseException &error) {
            EXPECT_EQ(error.FileName(), Path(file)) << c.File;
            if (c.Line) {
                EXPECT_EQ(error.Line(), c.Line) << c.File << ": " << error.Message().toStdString();
                EXPECT_EQ(error.Column(), c.Column) << c.File << ": " << error.Message().toStdString();
            }
        }
        EXPECT_EQ(Engine.KnowledgeBaseText(), kb) << c.File;
        EXPECT_EQ(Engine.Facts().Text(), facts) << c.File;
    }
    EXPECT_EQ(events, 0);
    EXPECT_THROW(Engine.LoadFacts(Path(QStringLiteral("missing.ief"))), EIEException);
    EXPECT_THROW(Engine.LoadFromFile(Path(QStringLiteral("missing.ie"))), EIEException);
}

TEST_F(KnowledgeBaseFilesTest, SavesReplaceTheFileWholeAndLeaveNoTemporaryFiles)
{
    const QString file = Path(QStringLiteral("kb.ie"));
    Write(QStringLiteral("kb.ie"), QStringLiteral("old contents"));
    Engine.SaveToFile(file);
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), Engine.KnowledgeBaseText());
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList({QStringLiteral("kb.ie")}));
    EXPECT_THROW(Engine.SaveToFile(Path(QStringLiteral("no/such/folder/kb.ie"))), EIEException);
    EXPECT_THROW(Engine.SaveFacts(Folder.path()), EIEException) << "a folder is not a file";
    EXPECT_TRUE(QFileInfo(Folder.path()).isDir());
}

} // namespace
} // namespace lx

namespace lx {
namespace {

TEST_F(KnowledgeBaseFilesTest, TheTrialLoadRunsTheEnginesOwnFunctions)
{
    // An application confines save-facts; a file whose global calls it must not reach the
    // real function through the trial copy.
    int calls = 0;
    Engine.DefineFunction(QStringLiteral("save-facts"), 1, -1, QStringLiteral("k"), [&calls](TIEArguments &) {
        ++calls;
        return TIEValue::Boolean(false);
    }, QLatin1Char('b'));
    const QString leak = Path(QStringLiteral("leak.ief"));
    Write(QStringLiteral("globals.clp"), QStringLiteral("(defglobal ?*saved* = (save-facts \"%1\"))").arg(leak));
    Engine.LoadFromFile(Path(QStringLiteral("globals.clp")));
    EXPECT_EQ(calls, 2) << "once on the trial copy, once for real";
    EXPECT_FALSE(QFile::exists(leak));
}

} // namespace
} // namespace lx

namespace lx {
namespace {

TEST_F(KnowledgeBaseFilesTest, AFactsFileThatLoadsItselfStopsAtTheNestingLimit)
{
    const QString file = Path(QStringLiteral("self.ief"));
    Write(QStringLiteral("self.ief"), QStringLiteral("(loop (load-facts \"%1\"))").arg(file));
    TRecordingEngine engine;
    engine.LoadFacts(file);
    // Each level's inner load asserts its fact before the level's own; the deepest one is
    // refused (FALSE).
    QStringList facts;
    for (int i = 1; i < engine.Facts().Count(); ++i)
        facts << engine.Facts().Get(i)->ToString();
    EXPECT_EQ(facts, QStringList({"(loop FALSE)", "(loop TRUE)"}));
}

} // namespace
} // namespace lx
