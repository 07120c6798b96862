#pragma once

#include "EReadError.h"
#include "JsonStreaming.h"
#include "TObject.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>

namespace lx::test {

inline QJsonObject Parse(const char *Json)
{
    return QJsonDocument::fromJson(QByteArray(Json)).object();
}

// A document that loading must refuse, and the place the error names.
struct TBadDocument
{
    const char *Json;
    const char *Path;
};

// Loads each document into a new T with the text "Before": every one must raise EReadError
// naming its path and leave the object as it was.
template<class T>
void ExpectBadDocumentsRefused(std::initializer_list<TBadDocument> Cases)
{
    for (const TBadDocument &c : Cases) {
        auto instance = CreateUnique<T>();
        instance->SetText(QStringLiteral("Before"));
        const QByteArray before = SaveToJson(*instance);
        try {
            LoadFromJson(*instance, QByteArray(c.Json));
            ADD_FAILURE() << c.Json << ": no error";
        } catch (const EReadError &e) {
            EXPECT_EQ(e.Path(), QString::fromLatin1(c.Path)) << c.Json;
        }
        EXPECT_EQ(SaveToJson(*instance), before) << c.Json;
    }
}

} // namespace lx::test
