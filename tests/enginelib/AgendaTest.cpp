#include <TAgenda.h>

#include <gtest/gtest.h>

#include <array>

namespace lx {
namespace {

// Activations with the given saliences and sequences 1, 2, 3, ... in that order.
struct TActivations
{
    std::array<TActivation, 5> Items;
    explicit TActivations(std::array<int, 5> Saliences)
    {
        for (size_t i = 0; i < Items.size(); ++i) {
            Items[i].Salience = Saliences[i];
            Items[i].Sequence = qint64(i + 1);
        }
    }
};

std::vector<qint64> Sequences(const TAgenda &Agenda)
{
    std::vector<qint64> sequences;
    for (const TActivation *activation : Agenda.Items())
        sequences.push_back(activation->Sequence);
    return sequences;
}

TEST(TAgenda, OrdersBySalienceThenByStrategy)
{
    TActivations activations({0, 10, 0, 10, -5});
    TAgenda agenda;
    for (TActivation &activation : activations.Items)
        agenda.Add(&activation);
    EXPECT_EQ(Sequences(agenda), (std::vector<qint64>{4, 2, 3, 1, 5}));
    EXPECT_EQ(agenda.Top()->Sequence, 4);
    EXPECT_EQ(agenda.IndexOf(&activations.Items[2]), 2);
    agenda.SetStrategy(TAgenda::asBreadth);
    EXPECT_EQ(Sequences(agenda), (std::vector<qint64>{2, 4, 1, 3, 5}));
    agenda.SetStrategy(TAgenda::asDepth);
    EXPECT_EQ(Sequences(agenda), (std::vector<qint64>{4, 2, 3, 1, 5}));
    EXPECT_EQ(agenda.Count(), 5);
}

TEST(TAgenda, RemovesFromAnyPlaceAndAddsOlderOnesInOrder)
{
    TActivations activations({0, 0, 0, 0, 0});
    TAgenda agenda;
    agenda.SetStrategy(TAgenda::asBreadth);
    for (int i : {0, 2, 4})
        agenda.Add(&activations.Items[size_t(i)]);
    agenda.Add(&activations.Items[1]);   // older than the last ones added
    EXPECT_EQ(Sequences(agenda), (std::vector<qint64>{1, 2, 3, 5}));
    agenda.Remove(&activations.Items[2]);
    agenda.Remove(&activations.Items[0]);
    EXPECT_FALSE(activations.Items[0].OnAgenda);
    EXPECT_EQ(agenda.IndexOf(&activations.Items[0]), -1);
    EXPECT_EQ(Sequences(agenda), (std::vector<qint64>{2, 5}));
    std::vector<TActivation *> taken = agenda.Take();
    EXPECT_EQ(taken.size(), 2u);
    EXPECT_TRUE(agenda.IsEmpty());
    EXPECT_EQ(agenda.Top(), nullptr);
}

} // namespace
} // namespace lx
