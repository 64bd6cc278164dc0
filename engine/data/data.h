#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A JSON value that remembers where it was written. Asking it for what it is not throws a DataError that says where.
/// Copies share what a record or a list holds until one of them changes it, so a document worked into many others is
/// kept once.
class Data {
public:
    enum class Kind : std::uint8_t { Null, Flag, Number, Text, List, Record };

    Data() = default;
    Data(bool flag) : kind(Kind::Flag), number(flag) {}
    Data(int number) : kind(Kind::Number), number(number) {}
    Data(float number);
    Data(double number) : kind(Kind::Number), number(number) {}
    Data(std::string text) : kind(Kind::Text), text(std::move(text)) {}
    Data(const char* text) : Data(std::string(text)) {}
    static Data List(std::vector<Data> items = {});
    static Data Record();

    /// Comments are allowed. `file` is only for messages.
    static Data Parse(std::string_view json, std::string_view file);
    /// On one line, fields in their order.
    std::string ToJson() const;

    bool IsNull() const { return kind == Kind::Null; }
    bool IsFlag() const { return kind == Kind::Flag; }
    bool IsNumber() const { return kind == Kind::Number; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsList() const { return kind == Kind::List; }
    bool IsRecord() const { return kind == Kind::Record; }

    bool AsFlag() const;
    int AsInt() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsText() const;
    const std::vector<Data>& AsList() const;
    /// The fields in their order; each knows its Key().
    const std::vector<Data>& AsRecord() const;

    const std::string& Key() const { return key; }
    /// A record's field; null when it has none of that name.
    const Data& operator[](std::string_view name) const;

    void Append(Data item);
    /// Replaces a record's field in its place, or adds it at the end.
    Data& Set(std::string_view name, Data value);
    void Remove(std::string_view name);
    /// Records merge field by field, all the way down; anything else is replaced.
    void Override(const Data& overrides);

    /// Notes in this value and all within it that they come from `file`.
    void Locate(std::string_view file);
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    /// Where a record or a list was written, one step of the way a link, shared by all that it holds.
    struct Origin;

    void Expect(Kind expected) const;
    const std::vector<Data>& Items() const;
    /// Its own items, copied first if another value shares them.
    std::vector<Data>& OwnItems();
    Data* FindField(std::string_view name);
    void Locate(const std::shared_ptr<const Origin>& holder, std::uint32_t slot);
    void LocateItems();
    /// The way from the top of the file, as "/children/Lid/scale".
    std::string Place() const;

    Kind kind = Kind::Null;
    /// Whether `origin` is its own, as a located record's or list's is; a located value shares its holder's.
    bool ownsOrigin = false;
    std::uint32_t slot = 0;  ///< Where it stood in the list that held it when it was located.
    double number = 0;
    std::string text;
    std::shared_ptr<std::vector<Data>> items;  ///< Null when it holds nothing.
    std::string key;
    std::shared_ptr<const Origin> origin;  ///< Null when it was not read from a file.
};

}  // namespace engine
