/*
 * Maps purchase failure reasons to their enumerator names, as string literals that callers need
 * not free.
 */
#include "engine/services/Store.h"

namespace engine::services {

const char* PurchaseFailureReasonName(PurchaseFailureReason reason) {
    switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown: break;
    }
    // Reached for Unknown and for numbers cast to the enum that match no case, such as 9. Leaving
    // out a default label lets compilers warn about an unhandled enumerator.
    return "Unknown";
}

}  // namespace engine::services
