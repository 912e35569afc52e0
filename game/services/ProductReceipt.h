#pragma once
// What the store's receipt of a bought product says, as the purchase record
// of analytics needs it. Receipts are never logged.

#include <string>

namespace canopy {

struct ProductReceipt {
    struct ReceiptPayloadAndroid {
        // The store's purchase data and its signature.
        std::string json;
        std::string signature;
    };

    std::string Store;
    std::string TransactionID;
    // For the Google Play store a JSON object itself; other stores send
    // other payloads, which leave PayloadAndroid empty.
    std::string Payload;
    ReceiptPayloadAndroid PayloadAndroid;

    // Never throws: a text that is not a JSON object, or fields of another
    // kind, leave what they would have filled empty.
    static ProductReceipt Create(const std::string& receipt);
};

}  // namespace canopy
