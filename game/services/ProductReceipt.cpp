/*
 * Unpacks a store receipt in two passes: the outer text gives the store, transaction and payload,
 * then the payload text is parsed in turn for the Android fields.
 */
#include "game/services/ProductReceipt.h"

#include <nlohmann/json.hpp>

namespace canopy {
namespace {

nlohmann::json ObjectOf(const std::string& text) {
    // The false turns a parse error into a discarded value, which is not an object and so becomes
    // {}.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    return parsed.is_object() ? parsed : nlohmann::json::object();
}

std::string TextField(const nlohmann::json& object, const char* name) {
    const auto found = object.find(name);
    // Without the type check, get would throw on a number or null.
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

ProductReceipt ProductReceipt::Create(const std::string& receipt) {
    const nlohmann::json fields = ObjectOf(receipt);
    ProductReceipt read;
    read.Store = TextField(fields, "Store");
    read.TransactionID = TextField(fields, "TransactionID");
    read.Payload = TextField(fields, "Payload");
    const nlohmann::json payload = ObjectOf(read.Payload);
    read.PayloadAndroid.json = TextField(payload, "json");
    read.PayloadAndroid.signature = TextField(payload, "signature");
    return read;
}

}  // namespace canopy
