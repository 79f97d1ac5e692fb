/*
 * Sends the present operations as checked form posts, so a normal return from the await means a
 * filled reply without an error text.
 */
#include "server/api/PresentController.h"

using Velloran::Api::Shared::Present::PresentsMpo;

engine::Task<std::optional<PresentsMpo>> PresentController::LoadPresentList(const Text& generate_id) {
    const FormFields form{{"generate_id", generate_id}};
    return AutoErrorDetectPostAsync<PresentsMpo>("LoadPresentList", form);
}

engine::Task<std::optional<PresentsMpo>> PresentController::LoadPresentHistoryList(const Text& generate_id) {
    const FormFields form{{"generate_id", generate_id}};
    return AutoErrorDetectPostAsync<PresentsMpo>("LoadPresentHistoryList", form);
}

// The id is part of the guard's key: claims for presents 3 and 4 may run together, but a second
// claim for 3 throws until the first has ended.
engine::Task<std::optional<PresentsMpo>> PresentController::GetPresent(const Text& generate_id, int present_id) {
    const FormFields form{{"generate_id", generate_id}, {"present_id", present_id}};
    return AutoErrorDetectPostAsync<PresentsMpo>("GetPresent", form);
}
