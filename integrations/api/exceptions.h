/*
 * Declares the client for error reports: Create yields a record whose id Update takes to add a
 * comment.
 */
#pragma once

#include "integrations/api/api.h"

namespace Velora::Packages::Api {

// Reports errors to the backend.
class Exceptions {
 public:
  struct Methods {
    // Becomes the start of the host name, so Api's rule for service names applies.
    static constexpr const char* service = "exceptions";
    static constexpr const char* put = "";
    static constexpr const char* comment = "comment";
  };

  struct CreateResponse {
    int id = 0;
    VELORA_FIELDS(id)
  };

  static engine::Task<CreateResponse> Create(const std::string& condition, const std::string& stackTrace);
  static Api::Reply Update(int id, const std::string& comment);
};

}  // namespace Velora::Packages::Api
