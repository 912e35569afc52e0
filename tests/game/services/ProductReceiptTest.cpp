/*
 * Parses store receipts, good and broken, and checks that each part that can't be read comes back
 * as an empty text while the others are kept. One table drives it all: each row holds a receipt
 * and the four texts expected from it.
 */
#include <gtest/gtest.h>

#include "game/services/ProductReceipt.h"

namespace {

// A row: a name for failure messages, the receipt, then the expected fields.
struct ReceiptCase {
    const char* name;
    const char* text;
    const char* store;
    const char* transaction;
    const char* json;
    const char* signature;
};

TEST(ProductReceiptTest, ReadsWhatIsThereAndNeverThrows) {
    // Payload is JSON written as text inside the JSON, so it is parsed a second time. Its own
    // "json" member stays text, here "{}". A payload given as an object instead of a text is not
    // read at all.
    const ReceiptCase cases[] = {
        {"a Google Play receipt",
         R"({"Store":"GooglePlay","TransactionID":"t1","Payload":"{\"json\":\"{}\",\"signature\":\"sig\"}"})",
         "GooglePlay", "t1", "{}", "sig"},
        {"a payload that is no JSON object", R"({"Store":"MacAppStore","TransactionID":"t2","Payload":"MIIT..."})",
         "MacAppStore", "t2", "", ""},
        {"a payload that is a list", R"({"Store":"s","Payload":"[1,2]"})", "s", "", "", ""},
        {"fields of another kind", R"({"Store":5,"TransactionID":null,"Payload":{"json":"x"}})", "", "", "", ""},
        {"a receipt that is no JSON", "not a receipt", "", "", "", ""},
        {"a receipt that is a number", "42", "", "", "", ""},
        {"no receipt", "", "", "", "", ""},
    };
    for (const ReceiptCase& c : cases) {
        SCOPED_TRACE(c.name);
        canopy::ProductReceipt receipt;
        // Fatal on a throw, since the receipt would then hold nothing worth comparing.
        ASSERT_NO_THROW(receipt = canopy::ProductReceipt::Create(c.text));
        EXPECT_EQ(receipt.Store, c.store);
        EXPECT_EQ(receipt.TransactionID, c.transaction);
        EXPECT_EQ(receipt.PayloadAndroid.json, c.json);
        EXPECT_EQ(receipt.PayloadAndroid.signature, c.signature);
    }
}

}  // namespace
