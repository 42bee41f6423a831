#pragma once

#include <string>
#include <string_view>

// Builds JSON text for the page: the page reads what the core holds in this form.
namespace web {

class JsonWriter {
  public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    // The key of the next value in an object.
    JsonWriter& key(std::string_view name);
    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text ? text : "")); }
    JsonWriter& value(double number);
    JsonWriter& value(int number) { return value(static_cast<double>(number)); }
    JsonWriter& value(bool truth);
    JsonWriter& null();

    const std::string& text() const { return text_; }

  private:
    void separate();

    std::string text_;
    bool first_ = true; // no value yet in the innermost object or array
};

} // namespace web
