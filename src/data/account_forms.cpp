/*
 * Turns the sign-up data into form fields, writing the group id as decimal text and leaving the
 * icon field out when no picture is set.
 */
#include "src/data/account_forms.h"

namespace ZeltorKorvo::Models {

Web::PostData RegistrationData::GetPostData() const {
    Web::PostData form;
    form.AddField("username", username);
    form.AddField("password", password);
    form.AddField("firstname", firstname);
    form.AddField("lastname", lastname);
    form.AddField("email", email);
    form.AddField("group_id", std::to_string(groupID));
    if (imageInfo) form.AddField("base64_icon", *imageInfo);
    form.AddField("lang", "en");
    return form;
}

}  // namespace ZeltorKorvo::Models
