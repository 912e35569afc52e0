#pragma once
// What the store's receipt of a bought product says, as the purchase record
// of analytics needs it.

#include <string>

namespace canopy {

struct ProductReceipt {
    struct ReceiptPayloadAndroid {
        // The store's purchase data and its signature.
        std::string json;
        std::string signature;
    };

    ReceiptPayloadAndroid PayloadAndroid;
};

}  // namespace canopy
