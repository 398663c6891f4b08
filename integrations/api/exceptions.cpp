/*
 * Sends an error's condition, stack trace and build id to the backend and reads the id of the new
 * record from the JSON reply. Update sends a comment for such an id.
 */
#include "integrations/api/exceptions.h"

#include "framework/helpers/json.h"
#include "framework/services/build.h"

namespace Velora::Packages::Api {

engine::Task<Exceptions::CreateResponse> Exceptions::Create(const std::string& condition,
                                                            const std::string& stackTrace) {
  return engine::Task<CreateResponse>::Start([&] {
    const std::string build = std::to_string(Build::GetInfo().id);
    const Api::Reply reply =
        Api::Put(Methods::service, Methods::put,
                 {{"build", {build}}, {"condition", {condition}}, {"trace", {stackTrace}}});
    // Read copies the current token to strip it from a parse error, so it has to directly follow
    // the request.
    return Api::Read(reply, &Json::Deserialize<CreateResponse>);
  });
}

Api::Reply Exceptions::Update(int id, const std::string& comment) {
  return Api::Patch(Methods::service, Methods::comment,
                    {{"id", {std::to_string(id)}}, {"comment", {comment}}});
}

}  // namespace Velora::Packages::Api
