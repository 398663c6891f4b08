/*
 * Keeps OpenGL copies of meshes and textures in step with their assets. A bind looks the asset up
 * by address and compares revisions, and a difference sends the data to the driver again under the
 * same OpenGL names. Textures and render targets share one path, Upload, which leaves the image
 * bound to the active unit for the parameter calls that follow. The records of bound images,
 * samplers and the active unit spare repeated driver calls, so they hold only while these bindings
 * are changed through this class.
 */
#include "engine/backend/window/gpu_cache.h"

#include <cstddef>
#include <stdexcept>

namespace engine::window {
namespace {

// Leans toward the finer of two mipmap levels, which keeps small text sharp.
constexpr float kMipmapBias = -0.5f;

void DescribeAttribute(GLuint location, int floats, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offset));
}

template <class T>
void Fill(GLenum buffer, const std::vector<T>& items, GLenum usage) {
  glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

}  // namespace

void GpuCache::BindMesh(const std::shared_ptr<Mesh>& mesh) {
  MeshCopy& copy = meshes_[mesh.get()];
  const bool isNew = copy.layout == 0;
  if (isNew) {
    glGenVertexArrays(1, &copy.layout);
    glGenBuffers(1, &copy.vertices);
    glGenBuffers(1, &copy.indices);
  }
  // The layout is bound before the buffers are touched, because it records the index buffer and
  // the attribute pointers; a mesh whose revision matches needs nothing more.
  glBindVertexArray(copy.layout);
  if (copy.revision == mesh->revision()) return;

  copy.asset = mesh;
  copy.revision = mesh->revision();
  ++stats_.uploads;
  stats_.uploadedBytes += static_cast<int64_t>(mesh->vertices().size() * sizeof(Vertex) +
                                               mesh->indices().size() * sizeof(uint32_t));
  glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
  // A second upload shows that the mesh is being edited, so its buffers are then hinted as
  // short-lived.
  const GLenum usage = isNew ? GL_STATIC_DRAW : GL_STREAM_DRAW;
  Fill(GL_ARRAY_BUFFER, mesh->vertices(), usage);
  Fill(GL_ELEMENT_ARRAY_BUFFER, mesh->indices(), usage);
  if (!isNew) return;
  DescribeAttribute(0, 3, offsetof(Vertex, position));
  DescribeAttribute(1, 3, offsetof(Vertex, normal));
  DescribeAttribute(2, 2, offsetof(Vertex, uv));
  DescribeAttribute(3, 4, offsetof(Vertex, color));
}

void GpuCache::BindTexture(int unit, const std::shared_ptr<Texture>& texture, bool unmipped) {
  if (activeUnit_ != unit) glActiveTexture(GL_TEXTURE0 + (activeUnit_ = unit));
  TextureCopy& copy = Upload(texture);
  GLuint sampler = 0;
  // A bound sampler object overrides the texture's own filter and wrap. This one is linear and
  // clamped, so it can replace just such textures; others keep sampler 0 and their own settings.
  if (unmipped && texture->smooth && !texture->repeat) {
    if (unmipped_ == 0) {
      glGenSamplers(1, &unmipped_);
      glSamplerParameteri(unmipped_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glSamplerParameteri(unmipped_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glSamplerParameteri(unmipped_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glSamplerParameteri(unmipped_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    sampler = unmipped_;
  }
  if (samplers_[unit] != sampler) glBindSampler(static_cast<GLuint>(unit), samplers_[unit] = sampler);
  const GLint filter = texture->smooth ? GL_LINEAR : GL_NEAREST;
  const GLint wrap = texture->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  if (copy.filter != filter) {
    // A render texture has no pixels of its own and gets no mipmaps, and a mipmap filter would
    // make it incomplete, so it keeps the plain filter.
    const bool hasMipmaps = !texture->pixels().empty();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    texture->smooth && hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    copy.filter = filter;
  }
  if (copy.wrap != wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    copy.wrap = wrap;
  }
}

void GpuCache::BindTarget(const std::shared_ptr<RenderTexture>& target) {
  if (!target) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return;
  }
  TextureCopy& copy = Upload(target);
  // Made once for an image and kept until Upload takes in a new revision, which may also bring a
  // new size that the depth buffer has to match.
  if (copy.framebuffer == 0) {
    glGenFramebuffers(1, &copy.framebuffer);
    glGenRenderbuffers(1, &copy.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, copy.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, target->width(), target->height());
    glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.image, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, copy.depth);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("Cannot draw into render texture \"" + target->name + '"');
  }
}

std::vector<Pixel> GpuCache::ReadPixels(const RenderTexture& texture) {
  std::vector<Pixel> pixels(static_cast<size_t>(texture.width()) * texture.height());
  // The revision must match as well as the address, or the copy could belong to an earlier asset
  // that lived there; without a match the pixels stay as constructed.
  const auto found = textures_.find(&texture);
  if (found != textures_.end() && found->second.revision == texture.revision()) {
    Bind(found->second.image);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  }
  return pixels;
}

void GpuCache::FreeExpired() {
  std::erase_if(meshes_, [](const auto& entry) {
    const MeshCopy& copy = entry.second;
    if (!copy.asset.expired()) return false;
    glDeleteVertexArrays(1, &copy.layout);
    glDeleteBuffers(1, &copy.vertices);
    glDeleteBuffers(1, &copy.indices);
    return true;
  });
  std::erase_if(textures_, [this](const auto& entry) {
    const TextureCopy& copy = entry.second;
    if (!copy.asset.expired()) return false;
    DeleteTarget(copy);
    glDeleteTextures(1, &copy.image);
    // The driver unbinds a deleted image, and may give its name to the next one.
    for (GLuint& image : bound_) image = image == copy.image ? 0 : image;
    return true;
  });
}

void GpuCache::Bind(GLuint image) {
  if (bound_[activeUnit_] == image) return;
  glBindTexture(GL_TEXTURE_2D, bound_[activeUnit_] = image);
  ++stats_.textureSwitches;
}

// OpenGL ignores the name 0, so this also suits a texture that was never a target.
void GpuCache::DeleteTarget(const TextureCopy& copy) {
  glDeleteFramebuffers(1, &copy.framebuffer);
  glDeleteRenderbuffers(1, &copy.depth);
}

GpuCache::TextureCopy& GpuCache::Upload(const std::shared_ptr<Texture>& texture) {
  TextureCopy& copy = textures_[texture.get()];
  if (copy.image == 0) glGenTextures(1, &copy.image);
  Bind(copy.image);
  if (copy.revision == texture->revision()) return copy;

  DeleteTarget(copy);
  // Keeps the image's name but returns framebuffer, depth, filter and wrap to 0, so that the next
  // binds make the target anew and set the parameters again.
  copy = {{texture, texture->revision()}, copy.image};
  const bool isTarget = texture->pixels().empty();
  ++stats_.uploads;
  stats_.uploadedBytes += isTarget ? 0 : static_cast<int64_t>(texture->pixels().size() * sizeof(Pixel));
  // A target starts from a blank image of its full size, since storage allocated from null has
  // undefined contents. A 256 by 128 target takes 32768 pixels here, yet adds 0 uploaded bytes.
  const std::vector<Pixel> blank(isTarget ? static_cast<size_t>(texture->width()) * texture->height() : 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               (isTarget ? blank : texture->pixels()).data());
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipmapBias);
  if (!isTarget) glGenerateMipmap(GL_TEXTURE_2D);
  return copy;
}

}  // namespace engine::window
