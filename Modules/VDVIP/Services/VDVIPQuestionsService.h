#pragma once
// Posting a question to an item's seller: POST "/vips/<item id>/questions" on the item page API with
// {"text": question}, for the signed-in user (authentication mode User: without a session the networking
// layer asks for a login first). The item id is one path segment. The caller sets the callbacks and
// dispatch()es (VDVIPBaseService.h).

#include <optional>
#include <string>

#include "VDVIP/Services/VDVIPBaseService.h"

class VDVIPQuestionsService : public VDVIPBaseService {
  VD_OBJECT(VDVIPQuestionsService)

 public:
  VDVIPQuestionsService() = default;
  // postNewQuestion:toItem: nothing without a question text or an item id.
  static platform::Ref<VDVIPQuestionsService> postNewQuestionToItem(const std::optional<std::string>& question,
                                                                    const std::optional<std::string>& itemId);
};
