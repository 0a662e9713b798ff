/*
 * Converts assignment records into the Resource and ResourceList shapes, joining a resource's own
 * fields with those of the assignment that hands it out.
 */
#include "src/data/assignment_records.h"

namespace ZeltorKorvo::Models {

Resource ResourceV2::ConvertToResourceV1(const AssigmentResult& assignment) const {
    Resource resource;
    resource.id = id;
    resource.title = title;
    resource.description = description;
    resource.views = view_count;
    resource.total_comments = reflection_count;
    resource.hifive_count = highfive_count;
    resource.creator_username = user.username;
    resource.creator_avatar = user.avatar;
    resource.resource_image = icon;
    // A constant, like `assigned` and `user_hifive` below, not read from either record.
    resource.status = 0;
    resource.assigned = true;
    resource.assigned_by = assignment.assigned_by_user.username;
    resource.due_date = assignment.date;
    resource.message = assignment.message;
    resource.user_hifive = false;
    return resource;
}

ResourceList AssignmentsListV2::ToResourceList() const {
    ResourceList list;
    list.Resources = Assignments;
    // Copied from the record, not taken from the list's size, so the two can differ.
    list.count = count;
    return list;
}

}  // namespace ZeltorKorvo::Models
