#pragma once
// Which terms the game needs a translation of: the terms code names itself,
// and the fields of content files whose text is a term. The content check
// holds every language's table to both; a new term code uses goes into
// UsedByCode, a new field of terms into ContentFields.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace canopy {

class LocalizationTerms {
public:
    // A content field whose text (or list of texts) names terms. Each
    // pattern makes one term, "{}" standing for the field's text.
    struct TermField {
        // The "$type" of the asset or component; empty for any.
        std::string Type;
        std::string Field;
        std::vector<std::string> Patterns = {"{}"};
    };

    static const std::vector<std::string>& UsedByCode();
    static const std::vector<TermField>& ContentFields();

    // The three terms of an alert: base + "/Title", "/Description", "/Button".
    static std::vector<std::string> AlertTerms(const std::string& base);

    // The terms a content file names through ContentFields, in file order.
    // Records nested in an object count as fields of its "$type".
    static std::vector<std::string> TermsIn(const nlohmann::json& data);
};

}  // namespace canopy
