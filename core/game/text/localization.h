#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/singletons/singleton_asset.h"

namespace game {

/// An alert is named after its member here, or after its number when it has none.
enum class AlertTypes {};

struct TextIds {
    static constexpr std::array<std::string_view, 1> allIds{""};
};

/// Texts and alerts by id, from the resource "TextData".
class Localization : public SingletonAsset<Localization> {
public:
    struct LocalizedData {
        static void Describe(engine::Schema<LocalizedData>& schema);

        std::string name;
        std::string text;
    };

    struct LocalizedAlert {
        static void Describe(engine::Schema<LocalizedAlert>& schema);

        std::string name;
        std::string header;
        std::string body;
        std::vector<std::string> buttons;
    };

    /// The form of "TextData".
    struct SaveData : engine::Asset {
        static void Describe(engine::Schema<SaveData>& schema);

        std::vector<LocalizedData> textData;
        std::vector<LocalizedAlert> alertData;
    };

    static void Describe(engine::Schema<Localization>&) {}

    /// The id itself when it has no text.
    static std::string GetString(const std::string& id);
    static std::string GetStringFormatted(const std::string& id, const std::vector<std::string>& strParams);
    /// Null when there is none.
    static const LocalizedAlert* GetAlert(AlertTypes id);

    /// A table that is missing or cannot be read counts as empty.
    void Init() override;
    void SortLists();

    std::vector<LocalizedData> textData;
    std::vector<LocalizedAlert> alertData;

private:
    bool isInit = false;
};

}  // namespace game
