// The blueprint's pictures on Windows: the Windows Imaging Component's own decoders (PNG, JPEG,
// BMP) over the bytes in memory, the frame's size read before any pixel is copied.
#include <windows.h>
// The component's class and format ids are defined in this unit.
#include <initguid.h>
#include <wincodec.h>

#include "boundary/window_services.h"

namespace {

// A COM object released at the end of its scope.
template <class T>
struct Held {
  T* object = nullptr;
  Held() = default;
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  ~Held() {
    if (object) object->Release();
  }
  T* operator->() const { return object; }
};

// COM on this thread while a picture is decoded (a thread that already has it keeps it).
struct ComScope {
  HRESULT started = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  ~ComScope() {
    if (SUCCEEDED(started)) CoUninitialize();
  }
};

// The first frame of a picture, and what holds it.
struct Picture {
  Held<IWICImagingFactory> factory;
  Held<IWICStream> stream;
  Held<IWICBitmapDecoder> decoder;
  Held<IWICBitmapFrameDecode> frame;
};

bool IsBlueprintFormat(const GUID& format) {
  return IsEqualGUID(format, GUID_ContainerFormatPng) ||
         IsEqualGUID(format, GUID_ContainerFormatJpeg) ||
         IsEqualGUID(format, GUID_ContainerFormatBmp);
}

// Opens the picture's first frame, decoding nothing yet. Returns a PictureResult.
int OpenPicture(const unsigned char* data, size_t size, Picture* p) {
  if (size == 0 || size > MAXDWORD) return kPictureUnknown;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IWICImagingFactory,
                              reinterpret_cast<void**>(&p->factory.object)))) {
    return kPictureNoDecoder;
  }
  if (FAILED(p->factory->CreateStream(&p->stream.object)) ||
      FAILED(p->stream->InitializeFromMemory(const_cast<BYTE*>(data), DWORD(size)))) {
    return kPictureDamaged;
  }
  GUID format{};
  if (FAILED(p->factory->CreateDecoderFromStream(
          p->stream.object, nullptr, WICDecodeMetadataCacheOnDemand, &p->decoder.object)) ||
      FAILED(p->decoder->GetContainerFormat(&format)) || !IsBlueprintFormat(format)) {
    return kPictureUnknown;
  }
  return SUCCEEDED(p->decoder->GetFrame(0, &p->frame.object)) ? kPictureDone : kPictureDamaged;
}

int FrameSize(const Picture& p, int32_t* width, int32_t* height) {
  UINT w = 0, h = 0;
  if (FAILED(p.frame->GetSize(&w, &h)) || w == 0 || h == 0 || w > INT32_MAX || h > INT32_MAX) {
    return kPictureDamaged;
  }
  *width = int32_t(w);
  *height = int32_t(h);
  return kPictureDone;
}

// True when the frame's own pixel format holds no transparency (a JPEG, a 24-bit BMP, an RGB
// PNG): converted to BGRA, every alpha is then 255. False whenever it cannot be told.
bool WithoutTransparency(const Picture& p) {
  WICPixelFormatGUID format{};
  Held<IWICComponentInfo> info;
  Held<IWICPixelFormatInfo2> pixels;
  BOOL transparency = TRUE;
  return SUCCEEDED(p.frame->GetPixelFormat(&format)) &&
         SUCCEEDED(p.factory->CreateComponentInfo(format, &info.object)) &&
         SUCCEEDED(info->QueryInterface(IID_IWICPixelFormatInfo2,
                                        reinterpret_cast<void**>(&pixels.object))) &&
         SUCCEEDED(pixels->SupportsTransparency(&transparency)) && !transparency;
}

}  // namespace

int PlatformReadPictureSize(const unsigned char* data, size_t size, int32_t* width,
                            int32_t* height) {
  ComScope com;
  Picture p;
  const int opened = OpenPicture(data, size, &p);
  return opened == kPictureDone ? FrameSize(p, width, height) : opened;
}

int PlatformDecodePicture(const unsigned char* data, size_t size, int32_t width, int32_t height,
                          uint32_t* argb, bool* opaque) {
  *opaque = false;
  ComScope com;
  Picture p;
  const int opened = OpenPicture(data, size, &p);
  if (opened != kPictureDone) return opened;
  // The frame must be the size the header gave, and argb is just that large: no more is
  // decoded into it.
  int32_t w = 0, h = 0;
  if (FrameSize(p, &w, &h) != kPictureDone || w != width || h != height) return kPictureDamaged;
  Held<IWICBitmapSource> converted;
  const UINT stride = UINT(width) * 4;
  if (FAILED(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, p.frame.object,
                                    &converted.object)) ||
      FAILED(converted->CopyPixels(nullptr, stride, stride * UINT(height),
                                   reinterpret_cast<BYTE*>(argb)))) {
    return kPictureDamaged;
  }
  // Blue, green, red, alpha in memory: the words 0xAARRGGBB, as Windows is little-endian.
  *opaque = WithoutTransparency(p);
  return kPictureDone;
}
