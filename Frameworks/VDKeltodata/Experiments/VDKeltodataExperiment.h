#pragma once
// One experiment assignment: which variant of a running experiment the app is to show. Only an experiment
// whose status is exactly "active" is used; every field may be unset (other code builds experiments by hand
// with only a name and a variant identifier, to attach them to a track).

#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "VDKeltodata/Experiments/VDKeltodataVariant.h"

class VDKeltodataExperiment : public platform::Object {
  VD_OBJECT(VDKeltodataExperiment)

 public:
  VDKeltodataExperiment() = default;
  // initWithDictionary: one element of the assignment document ("id" number → identifier as decimal text,
  // "path", "status", "name" strings, "variant" object). The variant is always made (empty when the element
  // has no "variant" object). Members of another kind are left unset.
  explicit VDKeltodataExperiment(const platform::json::Object& dictionary);

  const std::optional<std::string>& identifier() const { return identifier_; }
  void setIdentifier(std::optional<std::string> value) { identifier_ = std::move(value); }
  const std::optional<std::string>& path() const { return path_; }
  void setPath(std::optional<std::string> value) { path_ = std::move(value); }
  const std::optional<std::string>& name() const { return name_; }
  void setName(std::optional<std::string> value) { name_ = std::move(value); }
  const std::optional<std::string>& status() const { return status_; }
  void setStatus(std::optional<std::string> value) { status_ = std::move(value); }
  const platform::Ref<VDKeltodataVariant>& variant() const { return variant_; }
  void setVariant(platform::Ref<VDKeltodataVariant> value) { variant_ = std::move(value); }

  // True when the status is exactly "active" (case-sensitive; no status is not active).
  bool isActive() const;

  std::string description() const override;

 private:
  std::optional<std::string> identifier_;
  std::optional<std::string> path_;
  std::optional<std::string> name_;
  std::optional<std::string> status_;
  platform::Ref<VDKeltodataVariant> variant_;
};
