#pragma once

namespace engine {
class GameObject;
}

namespace ZeltorKorvo {

class SearchController;
struct ResourceWindowServices;

// Builds the home window's search bar: a 540 x 200 band whose top edge is `top` units
// below the window's top edge. Rows, from the top: stored / all games / my games tabs;
// assigned / favourites / review tabs (the assigned and review tabs carry the count
// badges; for the guest this row is covered by the log-in and sign-up buttons); the
// keyword field with its search button; the scrolling grade bar.
//
// Object paths under the window: "SearchBar/Tabs/<Name>Tab" for Offline, AllGames,
// MyGames, Assigned, Favorites and Review; "SearchBar/GuestButtons/LoginButton" and
// ".../SignUpButton"; "SearchBar/Keyword", "SearchBar/SearchButton";
// "SearchBar/GradesBar/Content/Grade_<key>" for the keys all, prek, k, 1 ... 12. The
// review tab is for parents and teachers: the window shows it with its approval objects.
class SearchBarBuilder {
public:
    static constexpr float kHeight = 200.0f;

    // Adds the SearchController to `window` (which must have a RectTransform), gives it
    // `services` and binds every control to it; the guest's buttons open the services' hub's
    // log-in and registration windows.
    static SearchController* Build(engine::GameObject* window, float top, const ResourceWindowServices& services);
};

}  // namespace ZeltorKorvo
