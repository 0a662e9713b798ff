/*
 * Turns a resource's header into the form body for the service, with numbers written as decimal
 * text.
 */
#include "src/web/game_data.h"

namespace ZeltorKorvo::Web {

PostData GameData::GetPostData() const {
    PostData form;
    form.AddField("title", title);
    // Left out rather than sent empty, like the two media fields: with those three empty the form
    // has six fields.
    if (!appTypeID.empty()) form.AddField("type_id", appTypeID);
    form.AddField("description", description);
    form.AddField("grade_id", std::to_string(gradeID));
    form.AddField("subject_id", std::to_string(subjectID));
    form.AddField("game_id", std::to_string(gameID));
    form.AddField("language_id", std::to_string(languageID));
    if (!base64Icon.empty()) form.AddField("base64_icon", base64Icon);
    if (!base64Audio.empty()) form.AddField("base64_audio", base64Audio);
    return form;
}

}  // namespace ZeltorKorvo::Web
