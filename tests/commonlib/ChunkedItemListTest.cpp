// The item list under TGCollection, checked against a plain vector through the collection's
// public operations at counts that span many chunks.

#include "TChunkedItemList.h"
#include "TGCollection.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace lx;

namespace {

class TPlainGItem : public TGCollectionItem
{
public:
    explicit TPlainGItem(const lx::TConstruction &Construction = {}) : TGCollectionItem(Construction) { }
};

class TPlainGCollection : public TGCollection
{
public:
    explicit TPlainGCollection(const lx::TConstruction &Construction = {}) : TGCollection(nullptr, Construction) { }
protected:
    std::unique_ptr<TGCollectionItem> CreateItem() override { return std::make_unique<TPlainGItem>(); }
};

constexpr int Chunk = int(TChunkedItemList::ChunkSize);

// The collection and the vector it must match, item for item and index for index.
class ChunkedListModel
{
public:
    TPlainGCollection Collection;
    std::vector<TGCollectionItem *> Expected;

    void Add() { Expected.push_back(Collection.Add()); }
    void Insert(int Index) { Expected.insert(Expected.begin() + Index, Collection.Insert(Index)); }
    void Delete(int Index)
    {
        Collection.Delete(Index);
        Expected.erase(Expected.begin() + Index);
    }
    void Move(int From, int To)
    {
        Collection.Move(From, To);
        TGCollectionItem *item = Expected[size_t(From)];
        Expected.erase(Expected.begin() + From);
        Expected.insert(Expected.begin() + To, item);
    }
    void Exchange(int A, int B)
    {
        Collection.Exchange(A, B);
        std::swap(Expected[size_t(A)], Expected[size_t(B)]);
    }

    ::testing::AssertionResult Matches() const
    {
        if (Collection.Count() != int(Expected.size()))
            return ::testing::AssertionFailure() << "count " << Collection.Count() << ", expected " << Expected.size();
        for (int i = 0; i < int(Expected.size()); ++i) {
            if (Collection.GetItem(i) != Expected[size_t(i)])
                return ::testing::AssertionFailure() << "wrong item at " << i;
            if (Expected[size_t(i)]->Index() != i)
                return ::testing::AssertionFailure() << "item at " << i << " reports index " << Expected[size_t(i)]->Index();
        }
        return ::testing::AssertionSuccess();
    }
};

} // namespace

struct MoveCase
{
    const char *Name;
    int Count;
    int From;
    int To;
};

class ChunkedListMoves : public ::testing::TestWithParam<MoveCase>
{
};

TEST_P(ChunkedListMoves, KeepsOrderAndIndexes)
{
    const MoveCase &c = GetParam();
    ChunkedListModel model;
    for (int i = 0; i < c.Count; ++i)
        model.Add();
    model.Move(c.From, c.To);
    EXPECT_TRUE(model.Matches());
    model.Move(c.To, c.From);
    EXPECT_TRUE(model.Matches());
}

// Moves inside one chunk, to and from chunk edges, across one and many chunks, both ways, with
// partly filled first and last chunks.
INSTANTIATE_TEST_SUITE_P(
    TGCollection, ChunkedListMoves,
    ::testing::Values(MoveCase{"WithinAChunk", 3 * Chunk, 10, 20},
                      MoveCase{"ToTheChunkEnd", 3 * Chunk, 0, Chunk - 1},
                      MoveCase{"AcrossAChunkEdge", 3 * Chunk, Chunk - 1, Chunk},
                      MoveCase{"IntoTheNextChunk", 3 * Chunk, 5, Chunk + 900},
                      MoveCase{"NearTheTopOfBothChunks", 3 * Chunk, Chunk - 3, 2 * Chunk - 2},
                      MoveCase{"AcrossManyChunks", 10 * Chunk + 17, 3, 10 * Chunk + 16},
                      MoveCase{"FromTheMiddleOfManyChunks", 10 * Chunk + 17, 4 * Chunk + 700, 9 * Chunk + 5},
                      MoveCase{"IntoAPartLastChunk", 4 * Chunk + 3, 100, 4 * Chunk + 1}),
    [](const ::testing::TestParamInfo<MoveCase> &Info) { return std::string(Info.param.Name); });

TEST(TGCollection, DeletingFirstItemsAsNewOnesComeKeepsIndexes)
{
    // A stream through a length limit: the list slides over many chunks.
    ChunkedListModel model;
    for (int i = 0; i < Chunk + 300; ++i)
        model.Add();
    for (int i = 0; i < 70 * Chunk; ++i) {
        model.Add();
        model.Delete(0);
    }
    EXPECT_TRUE(model.Matches());
    // With the first chunk only partly filled, moves and deletes in the middle still fit.
    model.Move(2, model.Collection.Count() - 2);
    model.Delete(Chunk / 2);
    model.Delete(model.Collection.Count() - 40);
    model.Insert(7);
    EXPECT_TRUE(model.Matches());
}

TEST(TGCollection, RandomEditsOfALongListMatchAVector)
{
    ChunkedListModel model;
    for (int i = 0; i < 5 * Chunk + 123; ++i)
        model.Add();
    std::mt19937 random(7);
    auto pick = [&](int Below) { return std::uniform_int_distribution<int>(0, Below - 1)(random); };
    for (int step = 0; step < 600; ++step) {
        const int count = model.Collection.Count();
        switch (pick(6)) {
        case 0: model.Add(); break;
        case 1: model.Insert(pick(count + 1)); break;
        case 2: model.Delete(pick(count)); break;
        case 3: model.Delete(pick(2) == 0 ? 0 : count - 1); break;
        case 4: model.Move(pick(count), pick(count)); break;
        default: model.Exchange(pick(count), pick(count)); break;
        }
        ASSERT_TRUE(model.Matches()) << "after step " << step;
    }
}

TEST(TGCollection, EmptiedListStartsAgain)
{
    ChunkedListModel model;
    for (int i = 0; i < 2 * Chunk + 5; ++i)
        model.Add();
    while (model.Collection.Count() > 0)
        model.Delete(model.Collection.Count() / 2);
    EXPECT_TRUE(model.Matches());
    for (int i = 0; i < Chunk + 1; ++i)
        model.Add();
    model.Move(0, Chunk);
    EXPECT_TRUE(model.Matches());
}
