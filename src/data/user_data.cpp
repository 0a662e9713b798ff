/*
 * Blanks the third-party tokens in a copy of the record, leaving the original intact.
 */
#include "src/data/user_data.h"

namespace ZeltorKorvo::Models {

UserData UserData::WithoutThirdPartySecrets() const {
    UserData copy = *this;
    copy.facebook_token.clear();
    copy.twitter_access.clear();
    copy.twitter_access_secret.clear();
    return copy;
}

}  // namespace ZeltorKorvo::Models
